// The icon strip of the mission list: which icons the next mission shows in which slot, and which
// mark each one carries for the hunting rifle's part levels.
#include <gtest/gtest.h>

#include <array>
#include <map>
#include <string>

#include "../../TestOptions.h"
#include "engine/EngineClasses.h"
#include "engine/core/App.h"
#include "engine/scene/GameObject.h"
#include "engine/store/PrefsStore.h"
#include "engine/ui/RectLayout.h"
#include "game/GameClasses.h"
#include "game/common/Keys.h"
#include "game/progression/IconHandler.h"

using namespace eng;
using game::IconHandler;

namespace {

// The values index both kNames and icons_, so the order here must match the order of the names,
// from which the constructor creates the icons.
enum Icon { Zoom, Magazine, Range, Damage };
const char* kNames[] = {"Zoom", "Magazine", "Range", "Damage"};

// What an icon shows: hidden, or in slot 1..4 with its two marks.
struct Shown {
  // A visible icon that was never moved into a slot reads as -1, see shown().
  int slot = 0;  // 0: hidden
  bool mark1 = false, mark2 = false;
  bool operator==(const Shown&) const = default;
};

// GoogleTest prints a Shown through this operator when a comparison fails, so a failed case tells
// the slot and marks it found.
std::ostream& operator<<(std::ostream& os, const Shown& s) {
  return os << "slot " << s.slot << " marks " << s.mark1 << s.mark2;
}

// Builds a strip of four slots and four icons and wires them to one handler. A test writes the gun
// and mission with store(), steps the app so the handler can react, then reads the result with
// shown().
class IconHandlerTest : public ::testing::Test {
 protected:
  IconHandlerTest()
      : app_(testing_support::options_with(
            {eng::register_engine_classes, game::register_progression_classes})) {
    GameObject& strip = app_.create_object("Icons");
    handler_ = &strip.add_component<IconHandler>();
    for (int s = 0; s < 4; ++s) {
      GameObject& slot = app_.create_object("Pos" + std::to_string(s + 1), &strip);
      auto& layout = slot.add_component<RectLayout>();
      // The slots sit at x = 0, 100, 200 and 300. shown() works out the slot number from this
      // spacing, so the two must change together.
      layout.anchored_position = {100.0f * static_cast<float>(s), 0};
      slots_[static_cast<size_t>(s)] = &slot;
    }
    for (int i = 0; i < 4; ++i) {
      GameObject& icon = app_.create_object(std::string(kNames[i]) + "Icon", &strip);
      // A parking place left of all the slots, so an icon the handler has not placed can be told
      // from one in slot 1 at x = 0.
      icon.add_component<RectLayout>().anchored_position = {-500, -500};
      // Creation order matters: the picture becomes child 0 and the marks children 1 and 2, and
      // reset() and shown() reach the marks by those indices.
      app_.create_object("Picture", &icon);
      app_.create_object("Mark1", &icon).set_active(false);
      app_.create_object("Mark2", &icon).set_active(false);
      icons_[static_cast<size_t>(i)] = &icon;
    }
    handler_->ZoomIcon = icons_[Zoom];
    handler_->MagazineIcon = icons_[Magazine];
    handler_->RangeIcon = icons_[Range];
    handler_->DamageIcon = icons_[Damage];
    handler_->Pos1 = slots_[0];
    handler_->Pos2 = slots_[1];
    handler_->Pos3 = slots_[2];
    handler_->Pos4 = slots_[3];
  }

  // Takes effect on the strip at the next step, when the handler runs.
  void store(int gun, int c) {
    app_.prefs().set_int(keys::gun, gun);
    app_.prefs().set_int(keys::level_complete, c);
  }
  // Every icon hidden with both marks off, as a fresh strip before the handler's first frame.
  void reset() {
    for (GameObject* icon : icons_) {
      icon->set_active(false);
      icon->child(1)->set_active(false);
      icon->child(2)->set_active(false);
      icon->get_component<RectLayout>()->anchored_position = {-500, -500};
    }
  }
  Shown shown(Icon i) {
    GameObject* icon = icons_[static_cast<size_t>(i)];
    Shown s;
    if (icon->active_self()) {
      float x = icon->get_component<RectLayout>()->anchored_position.x;
      // An icon at x = 200 gives 200 / 100 + 1 = slot 3; one still parked at -500 gives -1.
      s.slot = x < 0 ? -1 : static_cast<int>(x / 100) + 1;
    }
    s.mark1 = icon->child(1)->active_self();
    s.mark2 = icon->child(2)->active_self();
    return s;
  }

  // Holds the scene objects that the raw pointers below refer to.
  App app_;
  IconHandler* handler_ = nullptr;
  std::array<GameObject*, 4> slots_{};
  std::array<GameObject*, 4> icons_{};
};

TEST_F(IconHandlerTest, TheHuntingRifleShowsWhatEachOfTheFirstMissionsNeeds) {
  // Stock parts: every part check finds the part short of the need.
  app_.prefs().set_int(keys::GunScope1, 0);
  struct Case {
    int c;
    std::map<Icon, Shown> want;  // icons not listed are hidden with no mark
  };
  const Case cases[] = {
      {0, {{Damage, {1, true, false}}, {Range, {2, true, false}}}},
      {1, {{Damage, {1, true, false}}, {Magazine, {2, true, false}}, {Zoom, {3, true, false}}}},
      {2, {{Damage, {1, true, false}}, {Zoom, {2, true, false}}}},
      {3, {{Damage, {1, true, false}}, {Magazine, {2, true, false}}}},
      {4, {{Magazine, {1, false, true}}, {Range, {2, false, true}}}},
      {5, {{Damage, {1, false, true}}, {Zoom, {2, false, true}}}},
      {6, {{Zoom, {1, false, true}}, {Range, {2, false, true}}}},
      {7, {{Damage, {1, false, true}}, {Range, {2, false, true}}}},
      {8, {{Damage, {1, false, true}}, {Zoom, {2, true, false}}, {Magazine, {3, true, false}}}},
      {9, {{Damage, {1, true, false}}, {Magazine, {2, true, false}}, {Range, {3, true, false}}}},
      {10, {{Zoom, {1, false, true}}, {Range, {2, true, false}}}},
      {11, {{Damage, {1, true, false}}, {Zoom, {2, true, false}}}},
      {12, {{Magazine, {1, false, true}}, {Range, {2, true, false}}}},
      {13, {{Damage, {1, true, false}}, {Magazine, {2, true, false}}}},
      {14, {{Zoom, {1, true, false}}, {Range, {2, false, true}}}},
      // The damage icon is left as it was (hidden here).
      {15, {{Magazine, {1, true, false}}, {Zoom, {2, true, false}}}},
      {16, {{Damage, {1, false, true}}, {Zoom, {2, true, false}}, {Range, {3, true, false}}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE("mission " + std::to_string(c.c));
    // All cases share one strip, so icons and marks from the mission before must be cleared before
    // the next step.
    reset();
    store(0, c.c);
    app_.step(1.0 / 60);
    for (Icon i : {Zoom, Magazine, Range, Damage}) {
      auto it = c.want.find(i);
      // An icon missing from the case is compared with a default Shown, that is slot 0 and no
      // marks, so an icon shown by mistake fails too.
      EXPECT_EQ(shown(i), it == c.want.end() ? Shown{} : it->second) << kNames[i];
    }
  }
}

TEST_F(IconHandlerTest, PartChecksMarkTheLevelTheMissionNeeds) {
  struct Case {
    int c;
    std::string_view key;
    int level;
    Icon icon;
    int slot;
    bool mark1, mark2;  // both marks on before the frame
  };
  const Case cases[] = {
      // A to C want level 1: level 0 adds mark 2, level 1 swaps to mark 1, higher levels leave both.
      {4, keys::GunMagazine1, 0, Magazine, 1, true, true},
      {4, keys::GunMagazine1, 1, Magazine, 1, true, false},
      {4, keys::GunMagazine1, 2, Magazine, 1, true, true},
      {6, keys::GunMuzzle1, 1, Range, 2, true, false},
      {6, keys::GunMuzzle1, 3, Range, 2, true, true},
      {8, keys::GunAmmo1, 1, Damage, 1, true, false},
      // D to G want level 2 or more.
      {10, keys::GunScope1, 1, Zoom, 1, true, true},
      {10, keys::GunScope1, 2, Zoom, 1, true, false},
      {12, keys::GunMagazine1, 3, Magazine, 1, true, false},
      {14, keys::GunMuzzle1, 1, Range, 2, true, true},
      {16, keys::GunAmmo1, 2, Damage, 1, true, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE("mission " + std::to_string(c.c) + " " + std::string(c.key) + " " + std::to_string(c.level));
    reset();
    GameObject* icon = icons_[c.icon];
    // Both marks start on so that a mark left alone can be told from one switched off. In mission
    // 4 a magazine at level 1 ends with mark 2 off, while at level 2 both marks are still on.
    icon->child(1)->set_active(true);
    icon->child(2)->set_active(true);
    app_.prefs().set_int(c.key, c.level);
    store(0, c.c);
    app_.step(1.0 / 60);
    EXPECT_EQ(shown(c.icon).mark1, c.mark1);
    EXPECT_EQ(shown(c.icon).mark2, c.mark2);
    EXPECT_EQ(shown(c.icon).slot, c.slot);
  }
}

TEST_F(IconHandlerTest, ABuyShowsOnTheNextFrame) {
  store(0, 10);
  // Mission 10 wants scope level 2. Level 1 falls short and gives mark 2; raising it to 2 without
  // a reset must swap the marks on the following frame.
  app_.prefs().set_int(keys::GunScope1, 1);
  app_.step(1.0 / 60);
  EXPECT_EQ(shown(Zoom), (Shown{1, false, true}));
  app_.prefs().set_int(keys::GunScope1, 2);
  app_.step(1.0 / 60);
  EXPECT_EQ(shown(Zoom), (Shown{1, true, false}));
}

TEST_F(IconHandlerTest, TheSecondRifleShowsAllFourAndOtherGunsOrLaterMissionsChangeNothing) {
  store(1, 30);
  app_.step(1.0 / 60);
  EXPECT_EQ(shown(Zoom), (Shown{1, true, false}));
  EXPECT_EQ(shown(Magazine), (Shown{2, true, false}));
  EXPECT_EQ(shown(Range), (Shown{3, true, false}));
  EXPECT_EQ(shown(Damage), (Shown{4, true, false}));
  // Gun 3 has no icons even for mission 0. For the hunting rifle, 17 is the first mission past the
  // table of 0 to 16, and -1 lies below it.
  for (auto [gun, c] : {std::pair{3, 0}, std::pair{0, 17}, std::pair{0, 30}, std::pair{0, -1}}) {
    SCOPED_TRACE("gun " + std::to_string(gun) + " mission " + std::to_string(c));
    reset();
    // Zoom is made visible but left parked. Reading slot -1 afterwards shows that the handler
    // neither hid it, which would read 0, nor placed it, which would read 1 to 4.
    icons_[Zoom]->set_active(true);
    store(gun, c);
    app_.step(1.0 / 60);
    EXPECT_EQ(shown(Zoom), (Shown{-1, false, false}));
    EXPECT_EQ(shown(Damage), Shown{});
  }
}

}  // namespace
