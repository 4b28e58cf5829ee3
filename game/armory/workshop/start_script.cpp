/*
 * Drives a menu scene in which button handlers switch panels, pick a mission, choose a rifle and
 * sell parts for it. The lasting state sits in PrefsStore: handlers write the chosen mission,
 * rifle, coins and owned parts there, and later handlers read them back instead of passing them
 * along. start() resets the session keys and the view first, and update() keeps the coin text in
 * step with the store. In the shop, shop_view opens one kind of part, browse_pair shows an item
 * and puts an owned one into use, and transaction pays for it. Timed steps run as sequences
 * started by name, and those names are registered in describe.
 */
#include "game/armory/workshop/start_script.h"

#include <algorithm>
#include <exception>
#include <string>

#include "engine/audio/AudioListener.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/App.h"
#include "engine/core/Reflect.h"
#include "engine/render/Camera.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/SceneManager.h"
#include "engine/services/Services.h"  // the store and developer pages, the quit
#include "engine/store/PrefsStore.h"
#include "engine/ui/Button.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "game/common/Keys.h"
#include "game/common/SceneNames.h"
#include "game/common/UiSteps.h"
#include "game/rules/pause_game.h"  // the pause menu's way back into the mission picker

namespace game {

using namespace eng;

namespace {

// Stored under keys::mode at each start, so a mode left there earlier does not carry over.
constexpr std::string_view kFreeMode = "free";
// The rifles' stats written at every start, rifle 1 then rifle 2, in the order of Stat_names.
constexpr float kStartStats[2][4] = {{0.5f, 0.6f, 0.5f, 0.4f}, {0.4f, 0.5f, 0.2f, 0.3f}};
// Shop kinds in the order of the part words.
enum StartShopKind { kScopeKind = 0, kMuzzleKind = 1, kMagazineKind = 2, kAmmoKind = 3 };

// A button that is not set is passed over, so a scene may leave some of them out.
void set_interactable(const Ref<Button>& b, bool on) {
  if (b) b->interactable = on;
}

// Bad indexes are ignored on purpose: shop_view and back_To_Gun pass the stored gun minus 1, which
// is -1 when the key holds 0.
void enable_text(const std::vector<Ref<Text>>& texts, int i, bool on) {
  if (i >= 0 && i < static_cast<int>(texts.size()) && texts[static_cast<size_t>(i)])
    texts[static_cast<size_t>(i)]->set_enabled(on);
}

// The lists are filled from the scene and may be shorter than the code counts on; an index past
// the end does nothing.
void show_item(std::vector<Ref<GameObject>>& items, int i, bool on) {
  if (i >= 0 && i < static_cast<int>(items.size())) set_active(items[static_cast<size_t>(i)], on);
}

}  // namespace

// A stored value other than 1 or 2 reads as 0, meaning no rifle. items() then returns null and
// transaction() returns early, so neither browsing nor buying builds a key for a rifle that does
// not exist.
int start_script::rifle() const {
  int g = app().prefs().get_int(keys::gun);
  return g == 1 || g == 2 ? g : 0;
}

// Switches the text component alone; the coin picture is a separate object, handled through
// coins_sprite.
void start_script::set_coins_text_enabled(bool on) {
  if (coins) coins->set_enabled(on);
}

// The order matters in places: the mission keys are reset before the texts are written from them,
// and the jump from the pause menu comes last.
void start_script::start() {
  PrefsStore& prefs = app().prefs();
  write(coins, "COINS :: " + std::to_string(prefs.get_int(keys::coins)));
  stringIndex = 0;
  CharterIndex = 0;
  // Has to come before write_text(), which reads this key for the heading, the description and the
  // number.
  prefs.set_int(keys::level_selection, 0);
  prefs.set_int(keys::ammo, 1);
  // Set before unlocking(), which leaves the start button usable for mission 0 whatever the
  // progress.
  level_panel = 0;
  unlocking();
  write_text();
  // Begins at 1, so item 0 keeps the state the scene gave it; this agrees with panel being set to
  // 0 below.
  for (int i = 1; i < kScopeItems; ++i) show_item(gun_single_shot_scope, i, false);
  set_active(left, true);
  set_active(right, true);
  for (auto* a : arrows()) set_active(*a, false);
  // The picker shows mission 0 ("level_selection" is 0): level_panel follows the mission shown,
  // so that browsing back to a cleared mission finds it playable again.
  level_panel = prefs.get_int(keys::level_selection);
  // The scope arrows count from here, so the first step right shows item 1.
  panel = 0;
  price = 0;
  set_active(purchased, false);
  set_active(no_Coins, false);
  show_item(gun, 0, true);
  for (auto* b : bars()) set_active(*b, false);
  prefs.set_string(keys::mode, kFreeMode);
  // Full listener volume at each start; audio_mute works on the aud source and does not touch this
  // value.
  AudioListener::set_volume(app(), 1);
  // A default that car() replaces when a button passes another number.
  prefs.set_int(keys::car, 1);
  set_active(level_select, false);
  enable_text(gun_name, 1, false);
  set_active(loading, false);
  set_active(quit, false);
  // Keys count rifles from 1 and the table from 0: r = 1, s = 2 writes 0.2 to the third stat of
  // rifle 2. Whatever these keys held before is overwritten. Stat_names must not grow past four
  // entries without more columns in kStartStats.
  for (int r = 0; r < 2; ++r)
    for (size_t s = 0; s < keys::Stat_names.size(); ++s)
      prefs.set_float(keys::gun_stat(r + 1, keys::Stat_names[s]), kStartStats[r][s]);
  // Taken by reference, so clearing it changes the shared flag itself and the request is used up
  // once; the next start opens normally. It is handled at the end because level_selection() raises
  // the loading cover, which the lines above would switch off again.
  bool& from_pause = pause_game::statics(app()).level_panel;
  if (from_pause) {
    from_pause = false;
    level_selection();
  }
}

void start_script::update() {
  // Written anew on each update, which is why transaction() can change the coins without touching
  // the text.
  write(coins, "COINS :: " + std::to_string(app().prefs().get_int(keys::coins)));
}

// ---- the mission picker ----

void start_script::unlocking() {
  // Mission 0 is open without any progress. Beyond it the stored progress must reach the index
  // shown: with level_complete1 at 3, missions 0 to 3 can be started and mission 4 cannot. Callers
  // must set level_panel first.
  set_interactable(start_Mission,
                   level_panel == 0 || app().prefs().get_int(keys::level_complete1) >= level_panel);
}

// Reads the mission from the store, not from level_panel, so level_selection must be stored before
// the call.
void start_script::write_text() {
  PrefsStore& prefs = app().prefs();
  const int sel = prefs.get_int(keys::level_selection);
  // If the scene supplies fewer headings than missions, the previous heading stays; the
  // description below behaves the same way.
  if (sel >= 0 && sel < static_cast<int>(MissionStateMent.size()))
    write(Heading, MissionStateMent[static_cast<size_t>(sel)]);
  // Showing a mission also selects it: level_num follows the browsing, with no separate confirm.
  prefs.set_int(keys::level_num, sel);
  // The index counts from 0 and the player sees it from 1, so 0 shows as 1 and 21 as 22.
  write(mission_number, std::to_string(prefs.get_int(keys::level_num) + 1));
  if (sel >= 0 && sel < static_cast<int>(MissionDescription.size()))
    write(Description, MissionDescription[static_cast<size_t>(sel)]);
}

// Moves the stored selection and level_panel together. From 20 both become 21 and the texts
// follow; from 21 both reach 22, are cut back to 21, and the texts and the ammo key stay as they
// were.
void start_script::level_select_right() {
  PrefsStore& prefs = app().prefs();
  int sel = prefs.get_int(keys::level_selection) + 1;
  level_panel += 1;
  if (sel > kLastMission || level_panel > kLastMission) {
    // level_panel was already raised above, so it has to be brought back here or it would run past
    // the last mission.
    level_panel = std::min(level_panel, kLastMission);
    prefs.set_int(keys::level_selection, std::min(sel, kLastMission));
  } else {
    prefs.set_int(keys::level_selection, sel);
    // Indexes 5 and 8, shown to the player as missions 6 and 9, store 3; the others store 1.
    // level_select_left repeats this rule, so change both together.
    prefs.set_int(keys::ammo, level_panel == 5 || level_panel == 8 ? 3 : 1);
    write_text();
  }
  // Runs after level_panel has its final value, in the clamped case too.
  unlocking();
}

// Mirror of level_select_right: from 0 both values reach -1 and are set back to 0, without
// rewriting the texts.
void start_script::level_select_left() {
  PrefsStore& prefs = app().prefs();
  int sel = prefs.get_int(keys::level_selection) - 1;
  level_panel -= 1;
  if (sel < 0 || level_panel < 0) {
    level_panel = std::max(level_panel, 0);
    prefs.set_int(keys::level_selection, std::max(sel, 0));
  } else {
    prefs.set_int(keys::level_selection, sel);
    prefs.set_int(keys::ammo, level_panel == 5 || level_panel == 8 ? 3 : 1);
    write_text();
  }
  unlocking();
}

void start_script::set_level_name(std::string name) { app().prefs().set_string(keys::level_name, name); }
// Does not last through browsing or play: write_text() and gameplay() both overwrite level_num
// from level_selection.
void start_script::set_level_number(int n) { app().prefs().set_int(keys::level_num, n); }

// ---- panels ----

void start_script::show_loading() {
  // Only raises the cover and hides the coin text. Taking it down again is a separate step, done
  // by panel_wait or back_from_gun.
  set_active(loading, true);
  set_coins_text_enabled(false);
}

void start_script::start_panel_wait() { start_sequence("panel_wait"); }

// Ends what show_loading began: after 2 s the cover goes and the coin text and picture return. The
// picture is hidden for the wait even though the panel methods switch it on just before starting
// this.
Sequence start_script::panel_wait() {
  set_active(coins_sprite, false);
  co_await wait(kPanelWait);
  set_active(loading, false);
  set_coins_text_enabled(true);
  set_active(coins_sprite, true);
}

// The start panel is switched on at once, while the loading cover is up, and the cover comes off 2
// s later.
void start_script::Start_games() {
  set_active(coins_sprite, true);
  set_active(level_select, false);
  set_active(gun_select, false);
  show_loading();
  start_panel_wait();
  set_active(Start_game, true);
}

// Same pattern as Start_games, with the gun panel waiting behind the cover.
void start_script::Gun_Selection() {
  set_active(coins_sprite, true);
  set_active(Start_game, false);
  set_active(level_select, false);
  show_loading();
  start_panel_wait();
  set_active(gun_select, true);
}

void start_script::Mode_game() {
  set_active(coins_sprite, true);
  set_active(level_select, false);
  set_active(Start_game, false);
  show_loading();
  start_panel_wait();
}

void start_script::level_selection() {
  set_active(coins_sprite, true);
  set_active(Start_game, false);
  set_active(gun_select, false);
  show_loading();
}

// Raises no cover of its own; the wait takes down one that is already up and brings the coin
// display back.
void start_script::car(int num) {
  set_active(level_select, false);
  set_active(Start_game, false);
  app().prefs().set_int(keys::car, num);
  start_panel_wait();
}

void start_script::gameplay() {
  set_active(level_select, false);
  // The mission last browsed to is the one played, whatever set_level_number stored in between.
  app().prefs().set_int(keys::level_num, app().prefs().get_int(keys::level_selection));
  show_loading();
  // No panel wait is started here, so this path itself does not lower the cover before the scene
  // load 3 s later.
  start_sequence("play_after_wait");
}

Sequence start_script::play_after_wait() {
  co_await wait(kPlayWait);
  app().scenes().load(names::main_scene);
}

void start_script::quit_panel() {
  set_active(Start_game, false);
  set_active(level_select, false);
  set_active(loading, false);
  set_active(quit, true);
}

// The quit panel's confirm ends the game: one that leaves the player on the panel would read as a
// broken button. A failure to end is ignored.
void start_script::quit_yes() {
  // Catches exceptions derived from std::exception; anything else thrown still passes through.
  try {
    app().system<Services>().platform().quit();
  } catch (const std::exception&) {
    // The player stays on the quit panel; nothing else depends on the quit.
  }
}

// Returns by way of Start_games(), so the loading cover switched off here comes straight back for
// the usual 2 s.
void start_script::quit_no() {
  set_active(level_select, false);
  set_active(loading, false);
  set_active(quit, false);
  Start_games();
}

void start_script::back_from_level_selection() {
  set_active(level_select, false);
  start_panel_wait();
}

void start_script::back_from_gun_selection() {
  set_active(gun_select, false);
  set_active(level_select, false);
  start_sequence("back_from_gun");
}

// Waits one frame instead of the 2 s panel wait. If the gun panel is left while panel_wait is
// still running, the cover comes off early here; the coin picture still returns when that wait
// ends.
Sequence start_script::back_from_gun() {
  co_await next_frame();
  set_active(loading, false);
  set_active(gun_select, false);
  set_coins_text_enabled(true);
  set_active(Start_game, true);
}

void start_script::Rate() {
  // An address left empty in the scene is logged with the object's path, so the object to correct
  // can be found, and nothing is opened.
  if (rate_link.empty()) {
    log().error("start_script on '" + game_object().path() + "': no address in rate_link");
    return;
  }
  app().system<Services>().platform().open_url(rate_link);
}

void start_script::more() {
  if (developer_page_link.empty()) {
    log().error("start_script on '" + game_object().path() + "': no address in developer_page_link");
    return;
  }
  app().system<Services>().platform().open_url(developer_page_link);
}

// ---- rifles ----

void start_script::gunSingleShot() {
  PrefsStore& prefs = app().prefs();
  // The play object is switched on once a rifle has been picked.
  set_active(play, true);
  // From here on the shop works on this rifle: rifle() reads the key for the part lists, the
  // ownership keys and the stats.
  prefs.set_int(keys::gun, 1);
  show_item(gun, 0, true);
  show_item(gun, 1, false);
  enable_text(gun_name, 0, true);
  enable_text(gun_name, 1, false);
  // The slider order must match keys::Stat_names, since one index serves both. The sliders are
  // filled here and in gunSemiShot; browse_pair stores a scope's zoom without moving them.
  Slider* sliders[4] = {Damage.get(), Range.get(), Zoom.get(), Stability.get()};
  for (size_t s = 0; s < 4; ++s)
    if (sliders[s]) sliders[s]->set_value(prefs.get_float(keys::gun_stat(1, keys::Stat_names[s])));
}

// Same steps for rifle 2. The key counts from 1 and the lists from 0, so gun 2 goes with gun[1]
// and gun_name[1].
void start_script::gunSemiShot() {
  PrefsStore& prefs = app().prefs();
  set_active(play, true);
  prefs.set_int(keys::gun, 2);
  show_item(gun, 1, true);
  show_item(gun, 0, false);
  enable_text(gun_name, 1, true);
  enable_text(gun_name, 0, false);
  Slider* sliders[4] = {Damage.get(), Range.get(), Zoom.get(), Stability.get()};
  for (size_t s = 0; s < 4; ++s)
    if (sliders[s]) sliders[s]->set_value(prefs.get_float(keys::gun_stat(2, keys::Stat_names[s])));
}

// ---- the shop ----

std::vector<Ref<GameObject>*> start_script::arrows() {
  // Left and right of each kind side by side, kinds in StartShopKind order; shop_view finds the
  // kind by halving the index, so the order must hold.
  return {&scopeLeft,    &scopeRight,    &muzzleLeft, &muzzleRight,
          &magazineLeft, &magazineRight, &ammoLeft,   &ammoRight};
}

// One bar per kind, in StartShopKind order, because shop_view compares the index with the kind.
std::vector<Ref<GameObject>*> start_script::bars() {
  return {&Purchase_bar_scope, &Purchase_bar_muzzle, &Purchase_bar_magazine, &Purchase_bar_ammo};
}

// Position i is the button for item i, which browse_pair relies on. Scopes have four, the other
// kinds two.
std::vector<Ref<Button>*> start_script::buttons(int kind) {
  switch (kind) {
    case kScopeKind:
      return {&Purchase_scope_1, &Purchase_scope_2, &Purchase_scope_3, &Purchase_scope_4};
    case kMuzzleKind:
      return {&Purchase_muzzle_1, &Purchase_muzzle_2};
    case kMagazineKind:
      return {&Purchase_magazine_1, &Purchase_magazine_2};
    default:
      return {&Purchase_ammo_1, &Purchase_ammo_2};
  }
}

// Returns the chosen rifle's own list, or null when no rifle is chosen, so callers must check the
// result.
start_script::Items* start_script::items(int kind) {
  const int r = rifle();
  if (r == 0) return nullptr;
  switch (kind) {
    case kScopeKind:
      return r == 1 ? &gun_single_shot_scope : &gun_semi_shot_scope;
    case kMuzzleKind:
      return r == 1 ? &gun_single_shot_muzzle : &gun_semi_shot_muzzle;
    case kMagazineKind:
      return r == 1 ? &gun_single_shot_magazine : &gun_semi_shot_magazine;
    default:
      return r == 1 ? &gun_single_shot_ammo : &gun_semi_shot_ammo;
  }
}

void start_script::shop_view(int kind, bool main_cam_off) {
  auto all = arrows();
  // Indexes 0 and 1 halve to 0, the scope pair; 4 and 5 halve to 2, the magazine pair. The pair of
  // the open kind is shown and the other six arrows are hidden.
  for (size_t i = 0; i < all.size(); ++i) set_active(*all[i], static_cast<int>(i / 2) == kind);
  enable_text(gun_name, app().prefs().get_int(keys::gun) - 1, false);
  set_active(left, false);
  set_active(right, false);
  auto all_bars = bars();
  for (size_t i = 0; i < all_bars.size(); ++i) set_active(*all_bars[i], static_cast<int>(i) == kind);
  set_active(scope_cam, true);
  // With main_cam_off false the camera is left as it is, not switched on: going straight from the
  // scope view to the magazine view keeps it off until back_To_Gun.
  if (main_cam_off && main_cam) main_cam->set_enabled(false);
}

// The scope and muzzle views switch the main camera off; the magazine and ammunition views leave
// it on, as the game has them.
void start_script::Scope() { shop_view(kScopeKind, true); }
void start_script::muzzle() { shop_view(kMuzzleKind, true); }
void start_script::magazie() { shop_view(kMagazineKind, false); }
void start_script::ammo() { shop_view(kAmmoKind, false); }

// Undoes shop_view for whichever kind was open. The main camera is enabled without asking whether
// that view had switched it off. The part last shown on the rifle stays shown.
void start_script::back_To_Gun() {
  for (auto* a : arrows()) set_active(*a, false);
  enable_text(gun_name, app().prefs().get_int(keys::gun) - 1, true);
  set_active(left, true);
  set_active(right, true);
  for (auto* b : bars()) set_active(*b, false);
  set_active(scope_cam, false);
  if (main_cam) main_cam->set_enabled(true);
}

// Keeps panel within 0 to 3; at 3 the press does nothing and starts no notice. panel is shared by
// both rifles and is not reset when the rifle changes.
void start_script::scope_right() {
  if (panel >= kScopeItems - 1) return;
  ++panel;
  browse_pair(kScopeKind, panel);
}

void start_script::scope_left() {
  if (panel <= 0) return;
  --panel;
  browse_pair(kScopeKind, panel);
}

// These kinds have two items, so right always means item 1 and left item 0, with no position to
// remember. A repeated press runs the same browse again.
void start_script::muzzle_Right() { browse_pair(kMuzzleKind, 1); }
void start_script::muzzle_Left() { browse_pair(kMuzzleKind, 0); }
void start_script::magazine_Right() { browse_pair(kMagazineKind, 1); }
void start_script::magazine_Left() { browse_pair(kMagazineKind, 0); }
void start_script::ammo_Right() { browse_pair(kAmmoKind, 1); }
void start_script::ammo_Left() { browse_pair(kAmmoKind, 0); }

// Shows item `item` of the kind on the chosen rifle alone; an owned item goes into use (a scope
// with its zoom), an unowned one offers its purchase button and the "buy it first" notice.
void start_script::browse_pair(int kind, int item) {
  Items* list = items(kind);
  if (!list) return;
  // Shown before ownership is looked at, so an item not yet bought can be seen on the rifle.
  for (int i = 0; i < static_cast<int>(list->size()); ++i) show_item(*list, i, i == item);
  PrefsStore& prefs = app().prefs();
  const int r = rifle();
  // The kind doubles as the index into the part words, so StartShopKind and both word arrays must
  // keep the same order.
  const auto word = static_cast<size_t>(kind);
  auto kind_buttons = buttons(kind);
  // Items count from 0 and keys from 1: the scope at item 2 is looked up as number 3.
  // transaction() writes the same key from its own part word, so its spelling must equal that in
  // Part_names or a bought part would not be recognised.
  if (prefs.get_string(keys::gun_part_bought(r, keys::Part_names[word], item + 1)) == keys::flag_true) {
    prefs.set_int(keys::gun_part_level(r, keys::part_names[word]), item + 1);
    // The table's columns are rifles counted from 0: item 3 on rifle 2 reads kScopeZoom[3][1],
    // which is 0.6. The null check above guarantees that r is 1 or 2 here.
    if (kind == kScopeKind) prefs.set_float(keys::gun_stat(r, "Zoom"), kScopeZoom[item][r - 1]);
    // Nothing is left to buy on an owned item, so the kind's buttons are all disabled.
    for (auto* b : kind_buttons) set_interactable(*b, false);
  } else {
    // The stored level is not touched in this branch, so the owned part last put into use stays in
    // use while others are looked at.
    for (size_t i = 0; i < kind_buttons.size(); ++i)
      set_interactable(*kind_buttons[i], static_cast<int>(i) == item);
    start_sequence("purchase_It_first");
  }
}

// The price is not tied to a part: transaction() charges whatever was stored last, so this must
// run before the purchase call.
void start_script::assign_price_tag(int price1) { price = price1; }

// Ownership is tested first, so an owned part is neither charged again nor refused for lack of
// coins. A price equal to the coins is accepted: 500 coins buy a part at 500 and leave 0, while
// 499 give the not-enough notice.
void start_script::transaction(std::string_view Part, int k) {
  const int r = rifle();
  if (r == 0) return;
  PrefsStore& prefs = app().prefs();
  const std::string key = keys::gun_part_bought(r, Part, k);
  if (prefs.get_string(key) == keys::flag_true) {
    start_sequence("already_Purchased");
  } else if (prefs.get_int(keys::coins) < price) {
    start_sequence("not_Enough_Coins");
  } else {
    prefs.set_int(keys::coins, prefs.get_int(keys::coins) - price);
    // Records ownership and no more. The part goes into use when browse_pair next shows it; until
    // then its button stays enabled, and a second press gives the already-purchased notice.
    prefs.set_string(key, keys::flag_true);
  }
}

// The part number counts from 1, one above its place in the item list, as the ownership keys
// expect.
void start_script::Scope_1_transaction() { transaction("Scope", 1); }
void start_script::Scope_2_transaction() { transaction("Scope", 2); }
void start_script::Scope_3_transaction() { transaction("Scope", 3); }
void start_script::Scope_4_transaction() { transaction("Scope", 4); }
void start_script::muzzle_1_transaction() { transaction("Muzzle", 1); }
void start_script::muzzle_2_transaction() { transaction("Muzzle", 2); }
void start_script::magazine_1_transaction() { transaction("Magazine", 1); }
void start_script::magazine_2_transaction() { transaction("Magazine", 2); }
void start_script::ammo_1_transaction() { transaction("Ammo", 1); }
void start_script::ammo_2_transaction() { transaction("Ammo", 2); }

// Started by browse_pair for an item not yet owned; the notice stays for 1 s, against 3 s for the
// two purchase notices below.
Sequence start_script::purchase_It_first() {
  set_active(purchase_It, true);
  co_await wait(kPurchaseItFirst);
  set_active(purchase_It, false);
}

Sequence start_script::already_Purchased() {
  set_active(purchased, true);
  co_await wait(kNoticeLong);
  set_active(purchased, false);
}

Sequence start_script::not_Enough_Coins() {
  set_active(no_Coins, true);
  co_await wait(kNoticeLong);
  set_active(no_Coins, false);
}

// Silences the one source in aud. The icons change even if no source is set, and the choice is not
// stored.
void start_script::audio_mute() {
  if (aud) aud->mute = true;
  set_active(sound_off, true);
  set_active(sound_on, false);
}

void start_script::audio_unmute() {
  if (aud) aud->mute = false;
  set_active(sound_on, true);
  set_active(sound_off, false);
}

void start_script::describe(ClassBuilder<start_script>& c) {
  using S = start_script;
  // price, panel, level_panel, stringIndex and CharterIndex are registered too, but start() sets
  // them again, so values given to them in the scene do not last.
  c.field("Start_game", &S::Start_game)
      .field("gun_select", &S::gun_select)
      .field("level_select", &S::level_select)
      .field("loading", &S::loading)
      .field("quit", &S::quit)
      .field("coins_sprite", &S::coins_sprite)
      .field("gun", &S::gun)
      .field("scope_cam", &S::scope_cam)
      .field("main_cam", &S::main_cam)
      .field("gun_name", &S::gun_name)
      .field("gun_single_shot_muzzle", &S::gun_single_shot_muzzle)
      .field("gun_single_shot_scope", &S::gun_single_shot_scope)
      .field("gun_single_shot_magazine", &S::gun_single_shot_magazine)
      .field("gun_single_shot_ammo", &S::gun_single_shot_ammo)
      .field("gun_semi_shot_muzzle", &S::gun_semi_shot_muzzle)
      .field("gun_semi_shot_scope", &S::gun_semi_shot_scope)
      .field("gun_semi_shot_magazine", &S::gun_semi_shot_magazine)
      .field("gun_semi_shot_ammo", &S::gun_semi_shot_ammo)
      .field("Purchase_bar_scope", &S::Purchase_bar_scope)
      .field("Purchase_bar_muzzle", &S::Purchase_bar_muzzle)
      .field("Purchase_bar_magazine", &S::Purchase_bar_magazine)
      .field("Purchase_bar_ammo", &S::Purchase_bar_ammo)
      .field("Purchase_scope_1", &S::Purchase_scope_1)
      .field("Purchase_scope_2", &S::Purchase_scope_2)
      .field("Purchase_scope_3", &S::Purchase_scope_3)
      .field("Purchase_scope_4", &S::Purchase_scope_4)
      .field("Purchase_muzzle_1", &S::Purchase_muzzle_1)
      .field("Purchase_muzzle_2", &S::Purchase_muzzle_2)
      .field("Purchase_magazine_1", &S::Purchase_magazine_1)
      .field("Purchase_magazine_2", &S::Purchase_magazine_2)
      .field("Purchase_ammo_1", &S::Purchase_ammo_1)
      .field("Purchase_ammo_2", &S::Purchase_ammo_2)
      .field("no_Coins", &S::no_Coins)
      .field("purchased", &S::purchased)
      .field("purchase_It", &S::purchase_It)
      .field("left", &S::left)
      .field("play", &S::play)
      .field("right", &S::right)
      .field("scopeLeft", &S::scopeLeft)
      .field("muzzleLeft", &S::muzzleLeft)
      .field("magazineLeft", &S::magazineLeft)
      .field("ammoLeft", &S::ammoLeft)
      .field("scopeRight", &S::scopeRight)
      .field("muzzleRight", &S::muzzleRight)
      .field("magazineRight", &S::magazineRight)
      .field("ammoRight", &S::ammoRight)
      .field("level_selection_left", &S::level_selection_left)
      .field("level_selection_right", &S::level_selection_right)
      .field("Damage", &S::Damage)
      .field("Range", &S::Range)
      .field("Zoom", &S::Zoom)
      .field("Stability", &S::Stability)
      .field("Heading", &S::Heading)
      .field("MissionStateMent", &S::MissionStateMent)
      .field("Description", &S::Description)
      .field("MissionDescription", &S::MissionDescription)
      .field("start_Mission", &S::start_Mission)
      .field("price", &S::price)
      .field("coins", &S::coins)
      .field("mission_number", &S::mission_number)
      .field("aud", &S::aud)
      .field("sound_on", &S::sound_on)
      .field("sound_off", &S::sound_off)
      .field("panel", &S::panel)
      .field("level_panel", &S::level_panel)
      .field("stringIndex", &S::stringIndex)
      .field("CharterIndex", &S::CharterIndex)
      .field("rate_link", &S::rate_link)
      .field("developer_page_link", &S::developer_page_link);
  // The last six entries are the sequences; their texts are the names passed to start_sequence, so
  // rename both sides together.
  c.op("Start_games", &S::Start_games)
      .op("Gun_Selection", &S::Gun_Selection)
      .op("Mode_game", &S::Mode_game)
      .op("level_selection", &S::level_selection)
      .op("car", &S::car)
      .op("gameplay", &S::gameplay)
      .op("quit_panel", &S::quit_panel)
      .op("quit_yes", &S::quit_yes)
      .op("quit_no", &S::quit_no)
      .op("back_from_level_selection", &S::back_from_level_selection)
      .op("back_from_gun_selection", &S::back_from_gun_selection)
      .op("Rate", &S::Rate)
      .op("more", &S::more)
      .op("level_select_left", &S::level_select_left)
      .op("level_select_right", &S::level_select_right)
      .op("set_level_name", &S::set_level_name)
      .op("set_level_number", &S::set_level_number)
      .op("gunSingleShot", &S::gunSingleShot)
      .op("gunSemiShot", &S::gunSemiShot)
      .op("Scope", &S::Scope)
      .op("muzzle", &S::muzzle)
      .op("magazie", &S::magazie)
      .op("ammo", &S::ammo)
      .op("back_To_Gun", &S::back_To_Gun)
      .op("scope_right", &S::scope_right)
      .op("scope_left", &S::scope_left)
      .op("muzzle_Right", &S::muzzle_Right)
      .op("muzzle_Left", &S::muzzle_Left)
      .op("magazine_Right", &S::magazine_Right)
      .op("magazine_Left", &S::magazine_Left)
      .op("ammo_Right", &S::ammo_Right)
      .op("ammo_Left", &S::ammo_Left)
      .op("assign_price_tag", &S::assign_price_tag)
      .op("Scope_1_transaction", &S::Scope_1_transaction)
      .op("Scope_2_transaction", &S::Scope_2_transaction)
      .op("Scope_3_transaction", &S::Scope_3_transaction)
      .op("Scope_4_transaction", &S::Scope_4_transaction)
      .op("muzzle_1_transaction", &S::muzzle_1_transaction)
      .op("muzzle_2_transaction", &S::muzzle_2_transaction)
      .op("magazine_1_transaction", &S::magazine_1_transaction)
      .op("magazine_2_transaction", &S::magazine_2_transaction)
      .op("ammo_1_transaction", &S::ammo_1_transaction)
      .op("ammo_2_transaction", &S::ammo_2_transaction)
      .op("audio_mute", &S::audio_mute)
      .op("audio_unmute", &S::audio_unmute)
      .op("panel_wait", &S::panel_wait)
      .op("back_from_gun", &S::back_from_gun)
      .op("play_after_wait", &S::play_after_wait)
      .op("purchase_It_first", &S::purchase_It_first)
      .op("already_Purchased", &S::already_Purchased)
      .op("not_Enough_Coins", &S::not_Enough_Coins);
}

}  // namespace game
