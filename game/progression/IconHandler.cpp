#include "game/progression/IconHandler.h"

#include <array>
#include <string_view>

#include "engine/core/App.h"
#include "engine/scene/GameObject.h"
#include "engine/store/PrefsStore.h"
#include "engine/ui/RectLayout.h"
#include "game/common/Keys.h"
#include "game/common/StoredIndex.h"

namespace game {

using namespace eng;

namespace {

enum Icon { kZoom, kMagazine, kRange, kDamage, kNone };

// '1' or '2': switch that mark on; 'A'..'G': the part check of that letter.
struct Placed {
  Icon icon = kNone;
  char mark = 0;
};

struct Row {
  std::array<Placed, 3> slots;
  std::array<Icon, 2> hidden;
};

// The strip for the hunting rifle by the mission to play next (its 0-based index). At mission 15
// the damage icon is neither placed nor hidden: it keeps what it showed.
constexpr Row kRows[] = {
    /* 0 */ {{{{kDamage, '1'}, {kRange, '1'}, {}}}, {kZoom, kMagazine}},
    /* 1 */ {{{{kDamage, '1'}, {kMagazine, '1'}, {kZoom, '1'}}}, {kRange, kNone}},
    /* 2 */ {{{{kDamage, '1'}, {kZoom, '1'}, {}}}, {kRange, kMagazine}},
    /* 3 */ {{{{kDamage, '1'}, {kMagazine, '1'}, {}}}, {kZoom, kRange}},
    /* 4 */ {{{{kMagazine, 'A'}, {kRange, '2'}, {}}}, {kZoom, kDamage}},
    /* 5 */ {{{{kDamage, '2'}, {kZoom, '2'}, {}}}, {kRange, kMagazine}},
    /* 6 */ {{{{kZoom, '2'}, {kRange, 'B'}, {}}}, {kMagazine, kDamage}},
    /* 7 */ {{{{kDamage, '2'}, {kRange, '2'}, {}}}, {kMagazine, kZoom}},
    /* 8 */ {{{{kDamage, 'C'}, {kZoom, '1'}, {kMagazine, '1'}}}, {kRange, kNone}},
    /* 9 */ {{{{kDamage, '1'}, {kMagazine, '1'}, {kRange, '1'}}}, {kZoom, kNone}},
    /* 10 */ {{{{kZoom, 'D'}, {kRange, '1'}, {}}}, {kMagazine, kDamage}},
    /* 11 */ {{{{kDamage, '1'}, {kZoom, '1'}, {}}}, {kRange, kMagazine}},
    /* 12 */ {{{{kMagazine, 'E'}, {kRange, '1'}, {}}}, {kZoom, kDamage}},
    /* 13 */ {{{{kDamage, '1'}, {kMagazine, '1'}, {}}}, {kZoom, kRange}},
    /* 14 */ {{{{kZoom, '1'}, {kRange, 'F'}, {}}}, {kMagazine, kDamage}},
    /* 15 */ {{{{kMagazine, '1'}, {kZoom, '1'}, {}}}, {kRange, kNone}},
    /* 16 */ {{{{kDamage, 'G'}, {kZoom, '1'}, {kRange, '1'}}}, {kMagazine, kNone}},
};

// A part check: the part's key and how its level is judged. Checks A to C want exactly level 1
// (level 0 is short of it, higher levels leave the marks alone); D to G want level 2 or more.
struct Check {
  std::string_view key;
  bool exact_one;
};

Check check_of(char letter) {
  switch (letter) {
    case 'A':
      return {keys::GunMagazine1, true};
    case 'B':
      return {keys::GunMuzzle1, true};
    case 'C':
      return {keys::GunAmmo1, true};
    case 'D':
      return {keys::GunScope1, false};
    case 'E':
      return {keys::GunMagazine1, false};
    case 'F':
      return {keys::GunMuzzle1, false};
    default:
      return {keys::GunAmmo1, false};
  }
}

void set_mark(GameObject* icon, int mark, bool on) {
  if (GameObject* m = icon->child(mark)) m->set_active(on);
}

// Activates the icon and puts it where the slot is: a widget takes the slot's place in the
// layout, any other object the slot's position.
void place(GameObject* icon, GameObject* slot) {
  icon->set_active(true);
  if (!slot) return;
  RectLayout* to = icon->get_component<RectLayout>();
  const RectLayout* from = slot->get_component<RectLayout>();
  if (to && from) {
    to->anchor_min = from->anchor_min;
    to->anchor_max = from->anchor_max;
    to->pivot = from->pivot;
    to->anchored_position = from->anchored_position;
  } else {
    icon->set_position(slot->position());
  }
}

void apply_mark(App& app, GameObject* icon, char mark) {
  if (mark == '1' || mark == '2') {
    set_mark(icon, mark - '0', true);
    return;
  }
  const Check check = check_of(mark);
  const int level = app.prefs().get_int(check.key);
  const bool meets = check.exact_one ? level == 1 : level >= 2;
  const bool below = check.exact_one ? level == 0 : level <= 1;
  if (meets) {
    set_mark(icon, 1, true);
    set_mark(icon, 2, false);
  } else if (below) {
    set_mark(icon, 2, true);
  }
}

}  // namespace

void IconHandler::update() {
  const std::array<GameObject*, 4> icons = {ZoomIcon.get(), MagazineIcon.get(), RangeIcon.get(),
                                            DamageIcon.get()};
  const std::array<GameObject*, 4> slots = {Pos1.get(), Pos2.get(), Pos3.get(), Pos4.get()};
  const int gun = stored::gun(app());
  if (gun == 1) {
    for (size_t i = 0; i < icons.size(); ++i) {
      if (!icons[i]) continue;
      place(icons[i], slots[i]);
      set_mark(icons[i], 1, true);
    }
    return;
  }
  if (gun != 0) return;
  const int c = app().prefs().get_int(keys::level_complete);
  if (c < 0 || c >= static_cast<int>(std::size(kRows))) return;
  const Row& row = kRows[c];
  for (size_t s = 0; s < row.slots.size(); ++s) {
    const Placed& p = row.slots[s];
    if (p.icon == kNone) continue;
    GameObject* icon = icons[p.icon];
    if (!icon) continue;
    place(icon, slots[s]);
    apply_mark(app(), icon, p.mark);
  }
  for (Icon hidden : row.hidden)
    if (hidden != kNone && icons[hidden]) icons[hidden]->set_active(false);
}

void IconHandler::describe(ClassBuilder<IconHandler>& c) {
  c.field("ZoomIcon", &IconHandler::ZoomIcon)
      .field("MagazineIcon", &IconHandler::MagazineIcon)
      .field("RangeIcon", &IconHandler::RangeIcon)
      .field("DamageIcon", &IconHandler::DamageIcon)
      .field("Pos1", &IconHandler::Pos1)
      .field("Pos2", &IconHandler::Pos2)
      .field("Pos3", &IconHandler::Pos3)
      .field("Pos4", &IconHandler::Pos4);
}

}  // namespace game
