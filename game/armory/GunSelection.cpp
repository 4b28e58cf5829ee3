/*
 * Runs the rifle selection panel: it shows a model, fills in its name, price and stats, and
 * handles buying and equipping. active_gun_val ties the steps together: selecting and browsing set
 * it, and gun_stats, BuyGun and ConfirmGunBuy act on it. Equip instead looks at which model is
 * switched on. Coins, ownership, part levels and the chosen rifle live in the preferences, which
 * gun_stats reads again on each call. The panel's operations are registered by name in describe.
 */
#include "game/armory/GunSelection.h"

#include "engine/core/App.h"
#include "engine/core/Object.h"
#include "engine/scene/GameObject.h"
#include "engine/store/PrefsStore.h"
#include "engine/ui/RectLayout.h"
#include "engine/ui/ScrollBar.h"
#include "engine/ui/Text.h"
#include "game/armory/ArmorySteps.h"
#include "game/common/Keys.h"
#include "game/common/SceneNames.h"
#include "game/common/StoredIndex.h"
#include "game/common/Tags.h"
#include "game/common/UiSteps.h"
#include "game/progression/MyLevelSelection.h"
#include "game/shell/MainMenu.h"

namespace game {

using namespace eng;

namespace {}  // namespace

GameObject* GunSelection::gun(int i) const {
  // Out-of-range indexes give null like an empty slot, so a scene with fewer models than the
  // catalogue is tolerated and callers test one pointer.
  if (i < 0 || i >= static_cast<int>(Guns.size())) return nullptr;
  return Guns[static_cast<size_t>(i)].get();
}

std::string GunSelection::name_of(int g) const {
  // A short name list is logged and yields an empty name, so the rest of the panel still updates.
  if (g < 0 || g >= static_cast<int>(gunnames.size())) {
    log().error("GunSelection on '" + game_object().path() + "': gunnames has " +
                std::to_string(gunnames.size()) + " names, none for rifle " + std::to_string(g));
    return {};
  }
  return gunnames[static_cast<size_t>(g)];
}

void GunSelection::click() { armory::play_once(app(), ClickSound); }

// A later instance replaces an earlier one in this slot.
void GunSelection::on_create() { statics(app()).instance = this; }

void GunSelection::start() { start_changed(); }

void GunSelection::highlight(int g) {
  if (!Highlighted_img || g < 0 || g >= static_cast<int>(guns_name_btns.size())) return;
  GameObject* btn = guns_name_btns[static_cast<size_t>(g)].get();
  if (!btn) return;
  // On the canvas a widget stands where its layout puts it: the frame takes the button's layout.
  auto* to = Highlighted_img->get_component<RectLayout>();
  auto* from = btn->get_component<RectLayout>();
  // Anchors are relative to the parent, so copying them is right only between siblings. Otherwise
  // the frame is moved to the button's position.
  if (to && from && Highlighted_img->parent() == btn->parent()) {
    to->anchor_min = from->anchor_min;
    to->anchor_max = from->anchor_max;
    to->pivot = from->pivot;
    to->anchored_position = from->anchored_position;
  } else {
    Highlighted_img->set_position(btn->position());
  }
}

void GunSelection::face_front(int g) {
  if (GameObject* model = gun(g))
    if (GameObject* turnable = model->child(0)) turnable->set_local_rotation(Quat::identity());
}

void GunSelection::show_only(int val) {
  // An index outside the list matches no model and hides them all.
  for (int i = 0; i < static_cast<int>(Guns.size()); ++i)
    if (GameObject* model = gun(i)) model->set_active(i == val);
}

void GunSelection::start_changed() {
  int g = stored::gun(app());
  // Only switches the stored rifle on and hides nothing, unlike select_gun_fun. It counts on the
  // other models being off, which is how Equip leaves them.
  if (GameObject* model = gun(g)) model->set_active(true);
  active_gun_val = g;
  highlight(g);
  face_front(g);
  armory::aim_camera(app(), gun_lookat_cam, tags::GUN, kShownOffset);
  gun_stats();
}

void GunSelection::select_gun_fun(int val) {
  // The model is switched first because gun_stats sets the buttons of rifles 1 to 6 only while
  // their model is active, and the camera looks up its target by tag.
  show_only(val);
  active_gun_val = val;
  highlight(val);
  face_front(val);
  gun_stats();
  armory::aim_camera(app(), gun_lookat_cam, tags::GUN, kShownOffset);
}

void GunSelection::Left() {
  // Stops at rifle 0 without wrapping; at the end there is no click, but the camera is still aimed
  // with the browse offset.
  if (active_gun_val > 0) {
    set_active(Ref<GameObject>(gun(active_gun_val)), false);
    --active_gun_val;
    set_active(Ref<GameObject>(gun(active_gun_val)), true);
    click();
  }
  armory::aim_camera(app(), gun_lookat_cam, tags::GUN, kBrowseOffset);
}

void GunSelection::Right() {
  // kGunCount - 2 is 5, the last rifle with a successor: 5 moves on to 6, and 6 stays.
  if (active_gun_val <= armory::kGunCount - 2) {
    set_active(Ref<GameObject>(gun(active_gun_val)), false);
    ++active_gun_val;
    set_active(Ref<GameObject>(gun(active_gun_val)), true);
    click();
  }
  armory::aim_camera(app(), gun_lookat_cam, tags::GUN, kBrowseOffset);
}

void GunSelection::show_hunting_rifle_parts() {
  struct Kind {
    std::string_view key;
    const Items* items;
  };
  const Kind kinds[] = {{keys::GunScope1, &Gun1Scopes},
                        {keys::GunMuzzle1, &Gun1Muzzles},
                        {keys::GunMagazine1, &Gun1Magazines},
                        {keys::GunAmmo1, &Gun1Ammos}};
  for (const Kind& k : kinds) {
    int level = app().prefs().get_int(k.key);
    // A stored level outside 0..3 leaves that kind of part as it is. Level 2 shows item 2 and
    // hides items 0, 1 and 3.
    if (level < 0 || level > 3) continue;
    // Exactly the part of the stored level is on the model, whatever the upgrade screen left shown.
    for (int i = 0; i < static_cast<int>(k.items->size()); ++i) armory::set_item(*k.items, i, i == level);
  }
}

void GunSelection::gun_stats() {
  int g = active_gun_val;
  // active_gun_val is also a registered field, so its range is checked before it indexes the
  // catalogue, where fixed_readout would throw.
  if (g < 0 || g >= armory::kGunCount) {
    log().error("GunSelection.gun_stats on '" + game_object().path() + "': no rifle " + std::to_string(g));
    return;
  }
  const Ref<GameObject> bars[] = {Damage, Range, MaxZoom, Stability};
  // Rifle 0 is finished in this branch: it has no price label, no ownership key and no fixed
  // readout.
  if (g == 0) {
    set_active(BuyButtonPrize, false);
    set_active(EquipButton, true);
    write(GunName, name_of(0));
    set_active(EquippedText, true);
    for (int b = 0; b < 4; ++b) {
      int level = app().prefs().get_int(armory::hunting_rifle_bar_key(b));
      // The level is tested first because hunting_rifle_bar throws outside its table; a bad level
      // leaves the bar as it was.
      if (level >= 0 && level <= 3) armory::show_bar(bars[b], armory::hunting_rifle_bar(b, level));
    }
    show_hunting_rifle_parts();
    return;
  }
  GameObject* model = gun(g);
  // Buttons and name change only while the model is really shown; the bars below are written
  // either way.
  if (model && model->active_in_hierarchy()) {
    if (armory::owns_gun(app(), g)) {
      set_active(BuyButtonPrize, false);
      set_active(EquipButton, true);
      write(GunName, name_of(g));
      set_active(EquippedText, g <= 2);
    } else {
      set_active(BuyButtonPrize, true);
      // The price text sits on child 1 of the button's child 0; a button built otherwise keeps its
      // text.
      if (GameObject* face = BuyButtonPrize ? BuyButtonPrize->child(0) : nullptr)
        if (GameObject* label = face->child(1))
          if (auto* price = label->get_component<Text>()) {
            // The labels start at rifle 1, so rifle 3 uses entry 2. They are display text only:
            // the amount charged comes from armory::gun_price, so change both together.
            if (g - 1 < static_cast<int>(guns_coins_prizes.size()))
              price->text = guns_coins_prizes[static_cast<size_t>(g - 1)];
            else
              log().error("GunSelection.gun_stats on '" + game_object().path() +
                          "': guns_coins_prizes has no label for rifle " + std::to_string(g));
          }
      set_active(EquipButton, false);
      write(GunName, name_of(g));
      set_active(EquippedText, false);
    }
  }
  const armory::Readout& r = armory::fixed_readout(g);
  for (int b = 0; b < 4; ++b) armory::show_bar(bars[b], r[static_cast<size_t>(b)]);
}

void GunSelection::BuyGun() {
  click();
  int g = active_gun_val;
  if (g <= 0 || g >= armory::kGunCount) return;
  // Having exactly the price is enough: for rifle 1, 300000 coins open the confirm panel and
  // 299999 the sorry panel. No coins are taken here.
  if (app().prefs().get_int(keys::coins) < armory::gun_price(g)) {
    set_active(SorryPanel, true);
    write(SorryGunNameText, name_of(g));
  } else {
    write(ConfirmGunNameText, name_of(g));
    set_active(BuyConfirmPanel, true);
  }
}

void GunSelection::ConfirmGunBuy() {
  click();
  int g = active_gun_val;
  // Leaves out rifle 0, whose ownership key is empty. The coins were compared in BuyGun before the
  // confirm panel opened.
  if (g >= 1 && g < armory::kGunCount) {
    PrefsStore& prefs = app().prefs();
    set_active(BuyConfirmPanel, false);
    // With 450000 coins and a price of 300000, 150000 are left.
    prefs.set_int(keys::coins, prefs.get_int(keys::coins) - armory::gun_price(g));
    prefs.set_int(armory::ownership_key(g), 1);
  }
  // Runs after the store is written, so the buy button gives way to the equip button at once.
  gun_stats();
}

void GunSelection::CancelBuy() {
  click();
  set_active(BuyConfirmPanel, false);
}

void GunSelection::SorryGetCoins() {
  click();
  set_active(SorryPanel, false);
}

void GunSelection::SorryCancel() {
  click();
  set_active(SorryPanel, false);
}

void GunSelection::Equip() {
  PrefsStore& prefs = app().prefs();
  MainMenu* menu = MainMenu::instance(app());
  // The first call finds 0, stores 1 and hides the banner object; calls that find another value
  // show the promo through the menu instead.
  if (prefs.get_int(keys::ad_lvlsec_val) != 0) {
    if (menu) menu->promo_ban_fun_show();
  } else {
    prefs.set_int(keys::ad_lvlsec_val, 1);
    if (menu) set_active(menu->banner_ads_object, false);
  }
  // Must run before the loop below switches the models off, since the choice is read from them.
  // With several switched on, the highest index is stored.
  for (int i = 0; i < static_cast<int>(Guns.size()); ++i)
    if (GameObject* model = gun(i); model && model->active_self()) prefs.set_int(keys::gun, i);
  // Looks for the MainMenu on the named object itself, not through the instance used above.
  if (GameObject* script = app().find(names::Veltors_Script))
    if (auto* on_script = script->get_component<MainMenu>()) on_script->BackString = "LevelSelection";
  for (int i = 0; i < static_cast<int>(Guns.size()); ++i) set_active(Ref<GameObject>(gun(i)), false);
  // Called by name, so the string must match the operation registered in describe.
  invoke("SetScrollBar", kScrollDelay);
  set_active(LevelPanel, true);
  set_active(GunSelectionPanel, false);
}

// The list scrolls itself to the player's progress by its own table.
void GunSelection::SetScrollBar() {
  // Runs after a delay, so the list is looked up now and may be absent.
  if (MyLevelSelection* list = MyLevelSelection::instance(app())) list->SetScrollBar();
}

void GunSelection::describe(ClassBuilder<GunSelection>& c) {
  using G = GunSelection;
  c.static_field("instance", &GunSelectionStatics::instance);
  c.field("GunSelectionPanel", &G::GunSelectionPanel)
      .field("LevelPanel", &G::LevelPanel)
      .field("MainPanel", &G::MainPanel)
      .field("BuyConfirmPanel", &G::BuyConfirmPanel)
      .field("SorryPanel", &G::SorryPanel)
      .field("Guns", &G::Guns)
      .field("guns_name_btns", &G::guns_name_btns)
      .field("Damage", &G::Damage)
      .field("Range", &G::Range)
      .field("MaxZoom", &G::MaxZoom)
      .field("Stability", &G::Stability)
      .field("ClickSound", &G::ClickSound)
      .field("EquipButton", &G::EquipButton)
      .field("EquippedText", &G::EquippedText)
      .field("UpgradeButton", &G::UpgradeButton)
      .field("SorryGunNameText", &G::SorryGunNameText)
      .field("ConfirmGunNameText", &G::ConfirmGunNameText)
      .field("GunName", &G::GunName)
      .field("gun_lookat_cam", &G::gun_lookat_cam)
      .field("gunnames", &G::gunnames);
  // Row is the rifle and column the kind of part. The columns must keep the order of kinds below,
  // because one index picks both.
  Items G::*parts[7][4] = {{&G::Gun1Scopes, &G::Gun1Muzzles, &G::Gun1Magazines, &G::Gun1Ammos},
                           {&G::Gun2Scopes, &G::Gun2Muzzles, &G::Gun2Magazines, &G::Gun2Ammos},
                           {&G::Gun3Scopes, &G::Gun3Muzzles, &G::Gun3Magazines, &G::Gun3Ammos},
                           {&G::Gun4Scopes, &G::Gun4Muzzles, &G::Gun4Magazines, &G::Gun4Ammos},
                           {&G::Gun5Scopes, &G::Gun5Muzzles, &G::Gun5Magazines, &G::Gun5Ammos},
                           {&G::Gun6Scopes, &G::Gun6Muzzles, &G::Gun6Magazines, &G::Gun6Ammos},
                           {&G::Gun7Scopes, &G::Gun7Muzzles, &G::Gun7Magazines, &G::Gun7Ammos}};
  const char* kinds[4] = {"Scopes", "Muzzles", "Magazines", "Ammos"};
  // Builds the 28 part fields by name: g = 2 and k = 1 register "Gun3Muzzles" for Gun3Muzzles.
  for (int g = 0; g < 7; ++g)
    for (int k = 0; k < 4; ++k) c.field("Gun" + std::to_string(g + 1) + kinds[k], parts[g][k]);
  c.field("BuyButtonPrize", &G::BuyButtonPrize)
      .field("guns_coins_prizes", &G::guns_coins_prizes)
      .field("guns_prizes_int_val", &G::guns_prizes_int_val)
      .field("active_gun_val", &G::active_gun_val)
      .field("Highlighted_img", &G::Highlighted_img);
  // These strings are the names the operations are called by, so renaming a method does not change
  // them, but changing a string breaks callers that use it.
  c.op("start_changed", &G::start_changed)
      .op("gun_stats", &G::gun_stats)
      .op("select_gun_fun", &G::select_gun_fun)
      .op("Left", &G::Left)
      .op("Right", &G::Right)
      .op("BuyGun", &G::BuyGun)
      .op("ConfirmGunBuy", &G::ConfirmGunBuy)
      .op("CancelBuy", &G::CancelBuy)
      .op("SorryGetCoins", &G::SorryGetCoins)
      .op("SorryCancel", &G::SorryCancel)
      .op("Equip", &G::Equip)
      .op("SetScrollBar", &G::SetScrollBar);
}

}  // namespace game
