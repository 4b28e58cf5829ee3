/*
 * Opening a part kind fills its carousel from the models that are switched on, puts the next level
 * on offer and stores the kind's name in Dummy. The arrows, the per-frame button check and both
 * purchase steps look the kind up again from Dummy, so they act on the kind opened last. Which
 * item is active on the models is itself the selection: no separate field holds the level on
 * offer. A purchase takes two steps, as BuyPart only compares coins with the price and opens a
 * panel, while ConfirmBuyPart finds the showing level again, stores it and takes the coins.
 */
#include "game/armory/UpgradationOfGuns.h"

#include "engine/core/App.h"
#include "engine/core/Object.h"
#include "engine/physics/Physics.h"  // the model's box collider takes the drag
#include "engine/scene/GameObject.h"
#include "engine/store/PrefsStore.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/armory/ArmorySteps.h"
#include "game/armory/GunSelection.h"
#include "game/armory/rotate_object.h"
#include "game/common/Keys.h"
#include "game/common/SceneNames.h"
#include "game/common/StoredIndex.h"
#include "game/common/Tags.h"
#include "game/common/UiSteps.h"
#include "game/progression/MyLevelSelection.h"
#include "game/shell/MainMenu.h"

namespace game {

using namespace eng;

namespace {

// The mission list's marker of a recommended kind, in the order of the kinds.
using Marker = Ref<GameObject> MyLevelSelection::*;
// Pointers to members, so the table needs no instance; ConfirmBuyPart applies the entry of the
// bought kind to the running mission list.
constexpr std::array<Marker, 4> kHighlights = {
    &MyLevelSelection::HighlightedScope, &MyLevelSelection::HighlightedMuzzle,
    &MyLevelSelection::HighlightedMagazine, &MyLevelSelection::HighlightedAmmo};

}  // namespace

// A row's position is the kind number: 0 scope, 1 muzzle, 2 magazine, 3 ammo. The openers,
// carousel, carousel_index, items, kHighlights and the tables in describe all follow this order,
// so a moved row has to be moved in each of them.
const std::array<UpgradationOfGuns::Kind, 4>& UpgradationOfGuns::kinds() {
  static const std::array<Kind, 4> table = {{
      {"Scope", keys::GunScope1, tags::VeltorScope, {0.0f, 0.05f, -0.2f}, {4000, 9000, 14000}},
      {"Muzzle", keys::GunMuzzle1, tags::VeltorMuzzle, {-0.23f, -0.08f, -0.64f}, {7000, 14000, 21000}},
      {"Magazine", keys::GunMagazine1, tags::VeltorMagazine, {0.0f, 0.0f, -0.3f}, {5000, 10000, 15000}},
      {"Ammo", keys::GunAmmo1, tags::VeltorAmmo, {0.05f, 0.25f, -0.36f}, {8000, 16000, 24000}},
  }};
  return table;
}

// Exact, case-sensitive comparison with the row names. Callers must test for a negative result
// before they index a table with it.
int UpgradationOfGuns::kind_index(std::string_view name) {
  for (size_t i = 0; i < kinds().size(); ++i)
    if (kinds()[i].name == name) return static_cast<int>(i);
  return -1;
}

// No range check: kind must be 0..3, which kind_index ensures once -1 is ruled out.
UpgradationOfGuns::Items& UpgradationOfGuns::carousel(int kind) {
  Items* lists[] = {&Scopes, &Muzzles, &Magazines, &Ammos};
  return *lists[kind];
}

// Returns a reference, so that Left and Right move the member itself and each kind keeps its own
// position.
int& UpgradationOfGuns::carousel_index(int kind) {
  int* indices[] = {&k, &l, &m, &n};
  return *indices[kind];
}

// Row g belongs to the fields numbered g + 1, so items(0, 1) is Gun1Muzzles. Neither index is
// checked.
UpgradationOfGuns::Items& UpgradationOfGuns::items(int g, int kind) {
  Items* lists[7][4] = {{&Gun1Scopes, &Gun1Muzzles, &Gun1Magazines, &Gun1Ammos},
                        {&Gun2Scopes, &Gun2Muzzles, &Gun2Magazines, &Gun2Ammos},
                        {&Gun3Scopes, &Gun3Muzzles, &Gun3Magazines, &Gun3Ammos},
                        {&Gun4Scopes, &Gun4Muzzles, &Gun4Magazines, &Gun4Ammos},
                        {&Gun5Scopes, &Gun5Muzzles, &Gun5Magazines, &Gun5Ammos},
                        {&Gun6Scopes, &Gun6Muzzles, &Gun6Magazines, &Gun6Ammos},
                        {&Gun7Scopes, &Gun7Muzzles, &Gun7Magazines, &Gun7Ammos}};
  return *lists[g][kind];
}

// Missing models and models without a child are skipped, so a position in the result need not
// match the rifle's number in Guns.
std::vector<GameObject*> UpgradationOfGuns::turnables() const {
  std::vector<GameObject*> out;
  for (int i = 0; i < kUpgradedGuns && i < static_cast<int>(Guns.size()); ++i)
    if (GameObject* model = Guns[static_cast<size_t>(i)].get())
      if (GameObject* turnable = model->child(0)) out.push_back(turnable);
  return out;
}

// Looks at rifles 0 to guns - 1 and stops at the first hit; guns may be at most 7, the number of
// rows in items.
bool UpgradationOfGuns::any_item_active(int kind, int level, int guns) {
  for (int g = 0; g < guns; ++g)
    if (armory::item_active(items(g, kind), level)) return true;
  return false;
}

void UpgradationOfGuns::on_create() {
  k = l = m = n = 0;
  ScopePrice = price(0, 1);
  MuzzlePrice = price(1, 1);
  MagazinePrice = price(2, 1);
  AmmoPrice = price(3, 1);
  // Starts hidden; update shows it once a level that can be bought is on the model.
  set_active(BuyButton, false);
  // At stored scope level 0 the level 1 scope is put on the first rifle straight away, the same
  // item that opening the scope kind would offer.
  if (app().prefs().get_int(keys::GunScope1) == 0) armory::set_item(Gun1Scopes, 1, true);
}

// Swaps the selection panel for this one and takes over the rifle chosen there. The index has to
// be copied before gun_stats, which reads it; with no selection panel in the scene the earlier
// index stays.
void UpgradationOfGuns::UpgradeButtonWork() {
  set_active(Gun_Selection, false);
  set_active(UpgradePanel, true);
  if (auto* menu = get_component<MainMenu>()) menu->BackString = "GunUpgradation";
  armory::aim_camera(app(), gun_lookat_cam, tags::GUN, kGunOffset);
  if (GunSelection* selection = GunSelection::instance(app())) active_gun_val = selection->active_gun_val;
  gun_stats();
}

// Rifle 0 has bars that depend on its stored levels, while the others show a fixed readout.
void UpgradationOfGuns::gun_stats() {
  int g = active_gun_val;
  // The index is used for table lookups below, so anything outside the rifle range is logged and
  // leaves the display unchanged.
  if (g < 0 || g >= armory::kGunCount) {
    log().error("UpgradationOfGuns.gun_stats on '" + game_object().path() + "': no rifle " +
                std::to_string(g));
    return;
  }
  // A rifle beyond the end of the wired names keeps the text already shown, but its bars are still
  // filled.
  if (g < static_cast<int>(gunnames.size())) write(GunName, gunnames[static_cast<size_t>(g)]);
  const Ref<GameObject> bars[] = {Damage, Range, MaxZoom, Stability};
  if (g == 0) {
    // This screen knows the first two rows only; higher levels keep what the bars show.
    for (int b = 0; b < 4; ++b) {
      // Each bar has its own stored level, so one bar can be at row 1 while another is still at
      // row 0.
      int level = app().prefs().get_int(armory::hunting_rifle_bar_key(b));
      if (level == 0 || level == 1) armory::show_bar(bars[b], armory::hunting_rifle_bar(b, level));
    }
    return;
  }
  const armory::Readout& r = armory::fixed_readout(g);
  for (int b = 0; b < 4; ++b) armory::show_bar(bars[b], r[static_cast<size_t>(b)]);
}

// Works in a fixed order: refill the carousel, put the next level on the first rifle, hold the
// model still, aim the camera, then mark the kind as open. A missing item node returns before
// Dummy changes, so the earlier kind stays the current one.
void UpgradationOfGuns::open_kind(int kind) {
  const Kind& x = kinds()[static_cast<size_t>(kind)];
  // A layout without the node ends the opening here; what was done so far stays done.
  auto missing = [&](const std::string& what) {
    log().error("UpgradationOfGuns." + std::string(x.name) + "Open on '" + game_object().path() +
                "': " + what);
  };
  for (int i = 0; i < kUpgradedGuns && i < static_cast<int>(Guns.size()); ++i) {
    GameObject* model = Guns[static_cast<size_t>(i)].get();
    // Only models switched on feed the carousel. The list is cleared for each of them, so with
    // several active the last one wins, and with none the earlier contents stay.
    if (!model || !model->active_self()) continue;
    GameObject* turnable = model->child(0);
    GameObject* holder = turnable ? turnable->child(0) : nullptr;
    GameObject* node = holder ? holder->find(x.name) : nullptr;
    if (!node)
      return missing("'" + model->path() + "' has no item node " + std::string(x.name) +
                     " under child 0's child 0");
    Items& list = carousel(kind);
    list.clear();
    for (GameObject* item : node->children()) list.emplace_back(item);
  }
  int level = stored::part_level(app(), x.key);
  Items& offered = items(0, kind);
  // The next level is offered and the lower ones hidden. At scope level 1, items 0 and 1 go off,
  // item 2 goes on and the price reads 9000. Level 3 is the top: level + 1 would run past the
  // three prices, so item and price are left alone.
  if (level >= 0 && level <= 2) {
    for (int i = 0; i <= level; ++i) armory::set_item(offered, i, false);
    armory::set_item(offered, level + 1, true);
    write(PriceOfPart, std::to_string(price(kind, level + 1)));
  }
  // Turns off dragging while a part is in close-up; Equip turns the colliders on again.
  for (GameObject* turnable : turnables())
    if (auto* box = turnable->get_component<BoxCollider>()) box->set_enabled(false);
  armory::play_once(app(), ClickSound);
  for (GameObject* turnable : turnables()) {
    if (auto* spin = turnable->get_component<rotate_object>()) spin->set_enabled(false);
    // The camera offset is fixed per kind, so the model must be back in its unturned pose for the
    // part to be in view.
    turnable->set_local_rotation(Quat::identity());
  }
  armory::aim_camera(app(), gun_lookat_cam, x.camera_tag, x.offset);
  // Must come before the tinting, which compares button names with Dummy.
  Dummy = std::string(x.name);
  buton_pressed_color();
}

// Stops at the last item without wrapping round, and the click sounds only when the item really
// changes.
void UpgradationOfGuns::Right() {
  int kind = kind_index(Dummy);
  if (kind < 0) return;
  Items& list = carousel(kind);
  int& index = carousel_index(kind);
  // The cast to int comes before the subtraction: an empty list gives -1 and the step is refused,
  // where an unsigned size would wrap to a huge number.
  if (index < static_cast<int>(list.size()) - 1) {
    armory::play_once(app(), ClickSound);
    armory::set_item(list, index, false);
    ++index;
    armory::set_item(list, index, true);
  }
}

// Mirror of Right, stopping at item 0.
void UpgradationOfGuns::Left() {
  int kind = kind_index(Dummy);
  if (kind < 0) return;
  Items& list = carousel(kind);
  int& index = carousel_index(kind);
  if (index > 0) {
    armory::play_once(app(), ClickSound);
    armory::set_item(list, index, false);
    --index;
    armory::set_item(list, index, true);
  }
}

// Works out the buttons afresh each frame from the active items and the stored level, so the
// arrows and the purchase need not touch them.
void UpgradationOfGuns::update() {
  if (!UpgradePanel || !UpgradePanel->active_in_hierarchy()) return;
  int kind = kind_index(Dummy);
  if (kind < 0) return;
  // Level 0 has no price, so there is nothing to buy while its item shows.
  if (any_item_active(kind, 0, kUpgradedGuns)) set_active(BuyButton, false);
  int level = app().prefs().get_int(kinds()[static_cast<size_t>(kind)].key);
  for (int i = 1; i <= 3; ++i) {
    if (!any_item_active(kind, i, kUpgradedGuns)) continue;
    // With level 1 stored, showing item 1 hides the buy button; showing item 2 brings it up and
    // hides the equip button.
    if (level == i) {
      set_active(BuyButton, false);
    } else {
      set_active(EquipButton, false);
      set_active(BuyButton, true);
    }
  }
}

// Takes no coins and stores nothing; it only chooses the panel for the level on show.
void UpgradationOfGuns::BuyPart() {
  armory::play_once(app(), ClickSound);
  int kind = kind_index(Dummy);
  if (kind < 0) return;
  int coins = app().prefs().get_int(keys::coins);
  for (int i = 1; i <= 3; ++i)
    for (int g = 0; g < 3; ++g)
      if (armory::item_active(items(g, kind), i))
        set_active(coins >= price(kind, i) ? ConfirmPanel : SorryPanel, true);
}

// Relies on BuyPart having compared coins and price before the confirmation opened.
void UpgradationOfGuns::ConfirmBuyPart() {
  armory::play_once(app(), SoundOfGunUpgrade);
  set_active(ConfirmPanel, false);
  set_active(TutorialTopImage, false);
  for (std::string_view name : {names::Upgrade_Image, names::Tutorial_BG})
    if (GameObject* o = app().find(name)) o->set_active(false);
  PrefsStore& prefs = app().prefs();
  int kind = kind_index(Dummy);
  if (kind >= 0) {
    for (int i = 1; i <= 3; ++i) {
      if (!any_item_active(kind, i, 3)) continue;
      // The showing level becomes the stored one and its price is taken off. Magazine level 2
      // bought with 12000 coins stores 2 and leaves 2000.
      prefs.set_int(kinds()[static_cast<size_t>(kind)].key, i);
      prefs.set_int(keys::coins, prefs.get_int(keys::coins) - price(kind, i));
    }
    // The part has been bought, so the mission list's recommendation for this kind is switched
    // off, if that list exists and the mark is visible.
    if (MyLevelSelection* list = MyLevelSelection::instance(app())) {
      const Ref<GameObject>& mark = list->*kHighlights[static_cast<size_t>(kind)];
      if (mark && mark->active_in_hierarchy()) mark->set_active(false);
    }
  }
  // Comes after both writes, so one flush covers the new level and the reduced coins.
  prefs.flush();
}

// Closes both panels, so it can serve the sorry panel as well as the confirmation.
void UpgradationOfGuns::CancelBuyPart() {
  armory::play_once(app(), ClickSound);
  set_active(SorryPanel, false);
  set_active(ConfirmPanel, false);
}

// Stores nothing, since the level was saved at confirmation; it gives the models their drag
// colliders back and leaves through the menu's back step.
void UpgradationOfGuns::Equip() {
  for (GameObject* turnable : turnables())
    if (auto* box = turnable->get_component<BoxCollider>()) box->set_enabled(true);
  if (auto* menu = get_component<MainMenu>()) menu->Back();
}

// With false every button gets the normal colour; with true the one whose object name equals Dummy
// gets the pressed colour, so the buttons must be named like the kinds.
void UpgradationOfGuns::tint_buttons(bool pressed_for_dummy) {
  Color pressed{pressed_color_r, pressed_color_g, pressed_color_b, pressed_color_a};
  Color normal{normal_color_r, normal_color_g, normal_color_b, normal_color_a};
  for (const Ref<GameObject>& b : upgrade_btns) {
    if (!b) continue;
    if (auto* image = b->get_component<Image>())
      image->color = pressed_for_dummy && b->name() == Dummy ? pressed : normal;
  }
}

void UpgradationOfGuns::buton_pressed_color() { tint_buttons(true); }

void UpgradationOfGuns::butons_normal_color() { tint_buttons(false); }

void UpgradationOfGuns::describe(ClassBuilder<UpgradationOfGuns>& c) {
  using U = UpgradationOfGuns;
  // The registered names are separate strings, so renaming a member does not change them.
  c.field("Guns", &U::Guns)
      .field("Gun_Selection", &U::Gun_Selection)
      .field("UpgradePanel", &U::UpgradePanel)
      .field("Scopes", &U::Scopes)
      .field("Muzzles", &U::Muzzles)
      .field("Magazines", &U::Magazines)
      .field("Ammos", &U::Ammos)
      .field("BuyButton", &U::BuyButton)
      .field("EquipButton", &U::EquipButton)
      .field("ConfirmPanel", &U::ConfirmPanel)
      .field("SorryPanel", &U::SorryPanel)
      .field("ClickSound", &U::ClickSound)
      .field("TutorialTopImage", &U::TutorialTopImage)
      .field("Dummy", &U::Dummy)
      .field("k", &U::k)
      .field("l", &U::l)
      .field("m", &U::m)
      .field("n", &U::n)
      .field("ScopePrice", &U::ScopePrice)
      .field("MuzzlePrice", &U::MuzzlePrice)
      .field("MagazinePrice", &U::MagazinePrice)
      .field("AmmoPrice", &U::AmmoPrice)
      .field("PriceOfPart", &U::PriceOfPart)
      .field("Damage", &U::Damage)
      .field("Range", &U::Range)
      .field("MaxZoom", &U::MaxZoom)
      .field("Stability", &U::Stability)
      .field("GunName", &U::GunName)
      .field("scope_btn", &U::scope_btn)
      .field("maagazine_btn", &U::maagazine_btn)
      .field("ammo_btn", &U::ammo_btn)
      .field("muzzlee_btn", &U::muzzlee_btn)
      .field("upgrade_btns", &U::upgrade_btns)
      .field("pressed_color_r", &U::pressed_color_r)
      .field("pressed_color_g", &U::pressed_color_g)
      .field("pressed_color_b", &U::pressed_color_b)
      .field("pressed_color_a", &U::pressed_color_a)
      .field("normal_color_r", &U::normal_color_r)
      .field("normal_color_g", &U::normal_color_g)
      .field("normal_color_b", &U::normal_color_b)
      .field("normal_color_a", &U::normal_color_a)
      .field("gun_lookat_cam", &U::gun_lookat_cam)
      .field("active_gun_val", &U::active_gun_val)
      .field("gunnames", &U::gunnames);
  const char* kind_words[4] = {"Scopes", "Muzzles", "Magazines", "Ammos"};
  Items U::*parts[7][4] = {{&U::Gun1Scopes, &U::Gun1Muzzles, &U::Gun1Magazines, &U::Gun1Ammos},
                           {&U::Gun2Scopes, &U::Gun2Muzzles, &U::Gun2Magazines, &U::Gun2Ammos},
                           {&U::Gun3Scopes, &U::Gun3Muzzles, &U::Gun3Magazines, &U::Gun3Ammos},
                           {&U::Gun4Scopes, &U::Gun4Muzzles, &U::Gun4Magazines, &U::Gun4Ammos},
                           {&U::Gun5Scopes, &U::Gun5Muzzles, &U::Gun5Magazines, &U::Gun5Ammos},
                           {&U::Gun6Scopes, &U::Gun6Muzzles, &U::Gun6Magazines, &U::Gun6Ammos},
                           {&U::Gun7Scopes, &U::Gun7Muzzles, &U::Gun7Magazines, &U::Gun7Ammos}};
  // Builds the names of the 28 part lists: g = 2 with kind = 1 gives "Gun3Muzzles". Both tables
  // above must keep the same column order.
  for (int g = 0; g < 7; ++g)
    for (int kind = 0; kind < 4; ++kind)
      c.field("Gun" + std::to_string(g + 1) + kind_words[kind], parts[g][kind]);
  c.field("SoundOfGunUpgrade", &U::SoundOfGunUpgrade).field("MyPrefNow", &U::MyPrefNow);
  c.op("UpgradeButtonWork", &U::UpgradeButtonWork)
      .op("ScopeOpen", &U::ScopeOpen)
      .op("MuzzleOpen", &U::MuzzleOpen)
      .op("MagazineOpen", &U::MagazineOpen)
      .op("AmmoOpen", &U::AmmoOpen)
      .op("Left", &U::Left)
      .op("Right", &U::Right)
      .op("BuyPart", &U::BuyPart)
      .op("ConfirmBuyPart", &U::ConfirmBuyPart)
      .op("CancelBuyPart", &U::CancelBuyPart)
      .op("SorryGetCoins", &U::SorryGetCoins)
      .op("Equip", &U::Equip)
      .op("buton_pressed_color", &U::buton_pressed_color)
      .op("butons_normal_color", &U::butons_normal_color)
      .op("gun_stats", &U::gun_stats);
}

}  // namespace game
