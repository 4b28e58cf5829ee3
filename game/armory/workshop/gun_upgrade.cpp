/*
 * Runs the workshop around the gun index in the store, which the other steps read back through
 * shown_gun(). Stepping to another gun swaps the models, stores the new index, collects that gun's
 * part items again and refreshes the buy and upgrade buttons. Opening a part kind sends the camera
 * off, and the camera's shared flags then tell viewed_kind() which list the part buttons browse.
 * update() loads the stored item index once for each view, guarded by the shared temp flag, and
 * keeps the gun's name current.
 */
#include "game/armory/workshop/gun_upgrade.h"

#include <array>
#include <string>

#include "engine/core/App.h"
#include "engine/core/Reflect.h"
#include "engine/input/Input.h"
#include "engine/scene/GameObject.h"
#include "engine/store/PrefsStore.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/armory/workshop/WorkshopStats.h"
#include "game/common/Keys.h"
#include "game/common/Tags.h"
#include "game/common/UiSteps.h"
#include "game/mission/cameras/follow_camera.h"  // which part the workshop camera shows
#include "game/rules/pause_game.h"               // the pause menu's way into the workshop

namespace game {

using namespace eng;

namespace {

// The position in this table and the next is the kind number that viewed_kind(), items_of() and
// open_kind() use, so the orders must stay the same.
constexpr std::array<std::string_view, 4> kWorkshopKindTags = {tags::scope, tags::muzzle, tags::magazine,
                                                               tags::ammo};
constexpr std::array<std::string_view, 4> kWorkshopOpenKeys = {
    keys::Scope_purchased, keys::Muzzle_purchased, keys::Magazine_purchased, keys::Ammo_purchased};

// Hides the items below hide_below, then shows one; items from hide_below up keep their state.
// With hide_below 2 and shown 2, items 0 and 1 go off and 2 comes on. An index outside the list
// shows nothing.
void show_only_upto(std::vector<Ref<GameObject>>& items, int hide_below, int shown) {
  for (int i = 0; i < hide_below && i < static_cast<int>(items.size()); ++i)
    set_active(items[static_cast<size_t>(i)], false);
  if (shown >= 0 && shown < static_cast<int>(items.size()))
    set_active(items[static_cast<size_t>(shown)], true);
}

}  // namespace

int gun_upgrade::shown_gun() const { return app().prefs().get_int(keys::gun); }

void gun_upgrade::start() {
  PrefsStore& prefs = app().prefs();
  IDi = 0;
  // Cleared so that the first update() with a kind in view reads the stored item index.
  statics(app()).temp = false;
  prefs.set_int(keys::gun_purchase_(0), 1);
  if (GameObject* label = app().find_with_tag(tags::coins_text))
    if (auto* text = label->get_component<Text>()) text->text = std::to_string(prefs.get_int(keys::coins));
  // A gun chosen on the newer screens (4 to 6) has no model here: the workshop shows the first.
  if (shown_gun() < 0 || shown_gun() >= static_cast<int>(guns.size())) prefs.set_int(keys::gun, 0);
  // The name over the model follows IDi every frame: it starts on the gun shown, not on gun 0,
  // or a workshop opened on the DSR 50 would call it the hunting rifle.
  IDi = shown_gun();
  WorkshopStats::fill(shown_gun(), {&Damage, &Range, &Zoom, &Stability}, Name);
  if (!guns.empty()) set_active(guns[static_cast<size_t>(shown_gun())], true);
  // gather_parts() searches below gunn, so the holder must be found before that call.
  gunn = app().find_with_tag(tags::gun_in);
  // The prices are written to the store at every start, replacing what was there; the buy button's
  // label and Buy_Gun() read them from the store.
  for (int g = 0; g < 4; ++g) prefs.set_int(keys::Gun_money_(g), kGunPrices[g]);
  gather_parts();
  // Browsing stores the gun on show, owned or not: a workshop opened on a gun not owned offers it
  // for sale at once, rather than letting it be taken on a mission unbought.
  show_buy_state(shown_gun());
  // The index starts one past the last item, where Right_Parts() does nothing, until update()
  // loads the stored one.
  if (int kind = viewed_kind(); kind >= 0) {
    IDii = static_cast<int>(items_of(kind).size());
    parts = IDii;
  }
  // The pause menu's flag is a single request: it is cleared first, then answered with one step to
  // the previous gun.
  bool& gun_up = pause_game::statics(app()).gun_up;
  if (gun_up) {
    gun_up = false;
    Left_gun();
  }
}

void gun_upgrade::update() {
  if (input().key_down(Key::Escape)) Left_gun();
  int kind = viewed_kind();
  // Setting temp limits this read to once per view; read every frame, it would undo each step made
  // by Left_Parts() or Right_Parts().
  if (kind >= 0 && !statics(app()).temp) {
    IDii = app().prefs().get_int(keys::gun_part_(keys::part_names[static_cast<size_t>(kind)], shown_gun()));
    parts = static_cast<int>(items_of(kind).size());
    statics(app()).temp = true;
  }
  if (const WorkshopGunStats* row = WorkshopStats::of(IDi)) write(Name, std::string(row->name));
}

// The flags are tested in a fixed order, so the scope wins if several are set at once.
int gun_upgrade::viewed_kind() const {
  const follow_cameraStatics& cam = app().statics<follow_cameraStatics>();
  if (cam.scope_bool) return 0;
  if (cam.muzzle_bool) return 1;
  if (cam.magazine_bool) return 2;
  if (cam.ammo_bool) return 3;
  return -1;
}

gun_upgrade::Items& gun_upgrade::items_of(int kind) {
  switch (kind) {
    case 0:
      return scope;
    case 1:
      return muzzle;
    case 2:
      return magazine;
    default:
      return ammo;
  }
}

// Rebuilds the four lists from the children of the tagged holders below gunn. Both gunn and the
// stored gun must already be those of the gun shown, as the items come from the one and the store
// keys from the other. A kind without a holder ends with an empty list, so its later steps find
// nothing to show.
void gun_upgrade::gather_parts() {
  PrefsStore& prefs = app().prefs();
  const int g = shown_gun();
  for (int kind = 0; kind < 4; ++kind) {
    Items& items = items_of(kind);
    items.clear();
    GameObject* holder = gunn ? gunn->find(kWorkshopKindTags[static_cast<size_t>(kind)]) : nullptr;
    if (!holder) continue;
    for (GameObject* item : holder->children()) items.emplace_back(item);
    for (size_t i = 0; i < items.size(); ++i) {
      set_active(items[i], false);
      // Each scope item gets its own position stored under its key: the third child of the holder
      // stores 2.
      if (kind == 0) prefs.set_int(keys::gun_scope_child(g, static_cast<int>(i)), static_cast<int>(i));
    }
    int chosen = prefs.get_int(keys::gun_part_purchase(keys::part_names[static_cast<size_t>(kind)], g));
    // Nothing needs hiding here, since the loop above has just switched every item off.
    show_only_upto(items, 0, chosen);
  }
}

void gun_upgrade::Left_gun() { step_gun(-1); }
void gun_upgrade::Right_gun() { step_gun(+1); }

// Browsing stops at both ends instead of wrapping: a step left from gun 0 gives -1, so the swap is
// skipped and only the buttons are refreshed. In a real step the new index must be stored before
// gather_parts() runs, because that method asks the store which gun is shown.
void gun_upgrade::step_gun(int by) {
  IDi = shown_gun();
  const int next = IDi + by;
  if (next >= 0 && next < static_cast<int>(guns.size()) && IDi >= 0 && IDi < static_cast<int>(guns.size())) {
    set_active(guns[static_cast<size_t>(IDi)], false);
    IDi = next;
    app().prefs().set_int(keys::gun, IDi);
    set_active(guns[static_cast<size_t>(IDi)], true);
    gunn = app().find_with_tag(tags::gun_in);
    gather_parts();
  }
  show_buy_state(IDi);
}

// Without an object tagged for upgrades, or without a Button on it, nothing happens.
void gun_upgrade::set_upgrade_interactable(bool on) {
  if (GameObject* upgrade = app().find_with_tag(tags::upgrade))
    if (auto* b = upgrade->get_component<Button>()) b->interactable = on;
}

// Only 0 (for sale) and 1 (owned) change the buttons; any other stored value leaves them as they
// are. The price goes on the buy button's first child.
void gun_upgrade::show_buy_state(int g) {
  PrefsStore& prefs = app().prefs();
  int owned = prefs.get_int(keys::gun_purchase_(g));
  if (owned == 0) {
    set_upgrade_interactable(false);
    set_active(buy_btn, true);
    if (GameObject* label = buy_btn ? buy_btn->child(0) : nullptr)
      if (auto* text = label->get_component<Text>())
        text->text = std::to_string(prefs.get_int(keys::Gun_money_(shown_gun())));
  } else if (owned == 1) {
    set_upgrade_interactable(true);
    set_active(buy_btn, false);
  }
}

// The game runs the test for every gun in turn, so the last gun decides what the buttons show.
void gun_upgrade::check_Gun_purchase() {
  for (int g = 0; g < static_cast<int>(guns.size()); ++g) show_buy_state(g);
}

// With fewer coins than the price nothing changes. With 2500 coins the second gun, priced 2000,
// leaves 500, and its purchase entry becomes 1, the value show_buy_state() reads as owned.
void gun_upgrade::Buy_Gun() {
  PrefsStore& prefs = app().prefs();
  const int g = shown_gun();
  const int price = prefs.get_int(keys::Gun_money_(g));
  if (prefs.get_int(keys::coins) < price) return;
  prefs.set_int(keys::coins, prefs.get_int(keys::coins) - price);
  set_upgrade_interactable(true);
  set_active(buy_btn, false);
  prefs.set_int(keys::gun_purchase_(g), 1);
}

// Without a camera script only the flight is skipped; the stored item is still shown and stop_cam
// still set.
void gun_upgrade::open_kind(int kind) {
  if (foc) {
    switch (kind) {
      case 0:
        foc->scope_follow();
        break;
      case 1:
        foc->muzzle_follow();
        break;
      case 2:
        foc->magazine_follow();
        break;
      default:
        foc->bullet_follow();
        break;
    }
  }
  show_only_upto(items_of(kind), 0, app().prefs().get_int(kWorkshopOpenKeys[static_cast<size_t>(kind)]));
  app().statics<follow_cameraStatics>().stop_cam = true;
}

void gun_upgrade::Scope_Upgrade() { open_kind(0); }
void gun_upgrade::Muzzle_Upgrade() { open_kind(1); }
void gun_upgrade::Magazine_Upgrade() { open_kind(2); }
void gun_upgrade::Ammo_Upgrade() { open_kind(3); }

// Stops at the last item: with 3 parts, index 2 goes no further. Hiding the items below the new
// index covers the one just left.
void gun_upgrade::Right_Parts() {
  int kind = viewed_kind();
  if (kind < 0 || IDii >= parts - 1) return;
  ++IDii;
  show_only_upto(items_of(kind), IDii, IDii);
}

// The item just left lies above the new index, so the whole list is hidden before the lower one is
// shown.
void gun_upgrade::Left_Parts() {
  int kind = viewed_kind();
  if (kind < 0 || IDii <= 0) return;
  --IDii;
  show_only_upto(items_of(kind), parts, IDii);
}

void gun_upgrade::Buy_Parts() {
  int kind = viewed_kind();
  if (kind < 0) return;
  if (app().prefs().get_int(
          keys::gun_part_purchase(keys::part_names[static_cast<size_t>(kind)], shown_gun())) > 0)
    set_active(parts_buy_btn, true);
}

// The loop runs over pointers to the fields; the two buy buttons are not among them, as their
// state depends on purchases.
void gun_upgrade::Left_Right_btns_on() {
  for (auto* b : {&left_btn, &right_btn, &back_btn}) set_active(*b, true);
}

void gun_upgrade::Left_Right_btns_off() {
  for (auto* b : {&left_btn, &right_btn, &back_btn}) set_active(*b, false);
}

void gun_upgrade::describe(ClassBuilder<gun_upgrade>& c) {
  using G = gun_upgrade;
  c.static_field("temp", &gun_upgradeStatics::temp);
  c.field("guns", &G::guns)
      .field("gunn", &G::gunn)
      .field("scope", &G::scope)
      .field("muzzle", &G::muzzle)
      .field("magazine", &G::magazine)
      .field("ammo", &G::ammo)
      .field("spawn_point", &G::spawn_point)
      .field("left_btn", &G::left_btn)
      .field("right_btn", &G::right_btn)
      .field("back_btn", &G::back_btn)
      .field("buy_btn", &G::buy_btn)
      .field("parts_buy_btn", &G::parts_buy_btn)
      .field("IDi", &G::IDi)
      .field("IDii", &G::IDii)
      .field("parts", &G::parts)
      .field("foc", &G::foc)
      .field("Damage", &G::Damage)
      .field("Range", &G::Range)
      .field("Zoom", &G::Zoom)
      .field("Stability", &G::Stability)
      .field("Name", &G::Name);
  c.op("Left_gun", &G::Left_gun)
      .op("Right_gun", &G::Right_gun)
      .op("check_Gun_purchase", &G::check_Gun_purchase)
      .op("Left_Right_btns_on", &G::Left_Right_btns_on)
      .op("Left_Right_btns_off", &G::Left_Right_btns_off)
      .op("Left_Parts", &G::Left_Parts)
      .op("Right_Parts", &G::Right_Parts)
      .op("Scope_Upgrade", &G::Scope_Upgrade)
      .op("Muzzle_Upgrade", &G::Muzzle_Upgrade)
      .op("Magazine_Upgrade", &G::Magazine_Upgrade)
      .op("Ammo_Upgrade", &G::Ammo_Upgrade)
      .op("Buy_Gun", &G::Buy_Gun)
      .op("Buy_Parts", &G::Buy_Parts);
}

}  // namespace game
