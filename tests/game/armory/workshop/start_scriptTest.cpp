// The older front end's key scheme: ownership as "true" texts per rifle, the scope-in-use key and
// zoom of an owned scope, refusals as timed notices, and the 22-mission picker.
#include <gtest/gtest.h>

#include <string>

#include "engine/core/App.h"
#include "engine/scene/GameObject.h"
#include "engine/store/PrefsStore.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/armory/workshop/start_script.h"
#include "game/common/Keys.h"
#include "game/rules/pause_game.h"
#include "tests/game/armory/workshop/WorkshopScene.h"

namespace game::testing {
namespace {

using namespace eng;

// Wires a whole start_script front end from plain objects and checks its purchases, browsing,
// mission picker and panels against the stored keys. A test sets coins or progress where it needs
// them, calls open() or step() so the screen starts, then calls an operation and reads the keys,
// the buttons and the notices. Rifle and part numbers in the keys count from 1, while panel, the
// object lists and the mission selection count from 0. Notices and the loading panel go away by
// themselves, so those tests run the clock past the wait.
struct FrontEnd : WorkshopScene {
  FrontEnd() {
    GameObject& root = make("Front End");
    s = &root.add_component<start_script>();
    s->Start_game = &make("Start_game");
    s->gun_select = &make("gun_select");
    s->level_select = &make("level_select");
    s->loading = &make("loading");
    s->quit = &make("quit");
    s->coins_sprite = &make("coins_sprite");
    s->gun = items("Rifle", 2);
    s->gun_name = {&text("Name 1"), &text("Name 2")};
    s->gun_single_shot_scope = items("Single scope", 4);
    s->gun_semi_shot_scope = items("Semi scope", 4);
    s->gun_single_shot_muzzle = items("Single muzzle", 2);
    s->gun_semi_shot_muzzle = items("Semi muzzle", 2);
    s->Purchase_scope_1 = &button("Buy scope 1");
    s->Purchase_scope_2 = &button("Buy scope 2");
    s->Purchase_scope_3 = &button("Buy scope 3");
    s->Purchase_scope_4 = &button("Buy scope 4");
    s->Purchase_muzzle_1 = &button("Buy muzzle 1");
    s->Purchase_muzzle_2 = &button("Buy muzzle 2");
    // These two start out active, which lets the start test see them being hidden; purchase_It
    // starts hidden and appears when a part is offered.
    s->no_Coins = &make("no_Coins");
    s->purchased = &make("purchased");
    s->purchase_It = &make("purchase_It", nullptr, false);
    s->start_Mission = &button("start_Mission");
    s->Heading = &text("Heading");
    s->mission_number = &text("mission_number");
    s->coins = &text("coins");
    // One statement per mission, numbered like the selection, so a heading tells which mission it
    // was taken from.
    for (int i = 0; i < 22; ++i) s->MissionStateMent.push_back("statement " + std::to_string(i));
  }
  // Plays one frame so the screen starts, then chooses the rifle.
  void open(int rifle) {
    step();
    if (rifle == 1) s->gunSingleShot();
    if (rifle == 2) s->gunSemiShot();
    // Zero is neither of the two rifles, so it is stored directly instead of through a choosing
    // call.
    if (rifle == 0) prefs().set_int(keys::gun, 0);
  }
  // Gives the raw stored text: "true" once the part is bought, and empty if the key was never
  // written.
  std::string owned(int rifle, const char* Part, int k) {
    return prefs().get_string(keys::gun_part_bought(rifle, Part, k));
  }
  bool notice(const Ref<GameObject>& o) const { return o->active_self(); }
  // In the order of scopes 1 to 4, so the result compares directly with the four flags of a case.
  std::vector<bool> scope_buttons() const {
    return {s->Purchase_scope_1->interactable, s->Purchase_scope_2->interactable,
            s->Purchase_scope_3->interactable, s->Purchase_scope_4->interactable};
  }
  start_script* s = nullptr;
};

TEST(start_scriptTest, StartWritesTheRifleStatsAndTheFreeModeAndHidesTheNotices) {
  FrontEnd f;
  f.prefs().set_int(keys::coins, 340);
  f.step();
  EXPECT_FLOAT_EQ(f.prefs().get_float("gun_1_Damage"), 0.5f);
  EXPECT_FLOAT_EQ(f.prefs().get_float("gun_1_Stability"), 0.4f);
  EXPECT_FLOAT_EQ(f.prefs().get_float("gun_2_Zoom"), 0.2f);
  EXPECT_FLOAT_EQ(f.prefs().get_float("gun_2_Range"), 0.5f);
  EXPECT_EQ(f.prefs().get_string(keys::mode), "free");
  EXPECT_EQ(f.prefs().get_int(keys::car), 1);
  EXPECT_EQ(f.prefs().get_int(keys::ammo), 1);
  EXPECT_EQ(f.s->coins->text, "COINS :: 340");
  EXPECT_FALSE(f.s->purchased->active_self());
  EXPECT_FALSE(f.s->no_Coins->active_self());
  EXPECT_FALSE(f.s->level_select->active_self());
  EXPECT_EQ(shown(f.s->gun_single_shot_scope), std::vector<int>{0});
  // The selection counts from 0 and the number on screen from 1, so selection 0 takes statement 0
  // but reads as mission 1.
  EXPECT_EQ(f.s->Heading->text, "statement 0");
  EXPECT_EQ(f.s->mission_number->text, "1");
}

TEST(start_scriptTest, TransactionsSetOwnershipTextOrShowTheirNotice) {
  struct Case {
    const char* what;
    int rifle;
    bool owned_before;
    int coins, price;
    int coins_after;
    bool owned_after;
    bool purchased_notice, no_coins_notice;
  };
  // 500 coins for a price of 500 buy the scope and leave 0; 499 buy nothing and bring up no_Coins.
  // A part already owned is refused before any coins are taken, so 900 stays 900.
  const Case cases[] = {
      {"buys with enough coins", 1, false, 500, 500, 0, true, false, false},
      {"the semi-automatic rifle keeps its own keys", 2, false, 900, 300, 600, true, false, false},
      {"too few coins", 1, false, 499, 500, 499, false, false, true},
      {"already owned keeps the coins", 1, true, 900, 300, 900, true, true, false},
      {"no rifle of this front end chosen", 0, false, 900, 300, 900, false, false, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    FrontEnd f;
    f.prefs().set_int(keys::coins, c.coins);
    // With no rifle chosen, the key of rifle 1 is the one watched, to show that nothing was bought
    // for it.
    const int key_rifle = c.rifle == 0 ? 1 : c.rifle;
    if (c.owned_before) f.prefs().set_string(keys::gun_part_bought(key_rifle, "Scope", 2), "true");
    f.open(c.rifle);
    // The transaction charges the price assigned last, so this call has to come first.
    f.s->assign_price_tag(c.price);
    f.s->Scope_2_transaction();
    f.step();
    EXPECT_EQ(f.prefs().get_int(keys::coins), c.coins_after);
    EXPECT_EQ(f.owned(key_rifle, "Scope", 2) == "true", c.owned_after);
    EXPECT_EQ(f.notice(f.s->purchased), c.purchased_notice);
    EXPECT_EQ(f.notice(f.s->no_Coins), c.no_coins_notice);
    // The other rifle's key stays untouched.
    EXPECT_EQ(f.owned(3 - key_rifle, "Scope", 2), "");
    // Runs just past the notice time, after which both must be hidden, whichever of them was
    // shown.
    f.run_for(start_script::kNoticeLong + 0.1);
    EXPECT_FALSE(f.notice(f.s->purchased));
    EXPECT_FALSE(f.notice(f.s->no_Coins));
  }
}

TEST(start_scriptTest, EachPurchaseOperationOwnsItsOwnKey) {
  struct Case {
    // A pointer to member lets a row name the operation itself, pairing each call with the key it
    // must write.
    void (start_script::*op)();
    const char* Part;
    int k;
  };
  const Case cases[] = {
      {&start_script::Scope_1_transaction, "Scope", 1},
      {&start_script::Scope_4_transaction, "Scope", 4},
      {&start_script::muzzle_2_transaction, "Muzzle", 2},
      {&start_script::magazine_1_transaction, "Magazine", 1},
      {&start_script::magazine_2_transaction, "Magazine", 2},
      {&start_script::ammo_1_transaction, "Ammo", 1},
      {&start_script::ammo_2_transaction, "Ammo", 2},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.Part) + std::to_string(c.k));
    FrontEnd f;
    f.prefs().set_int(keys::coins, 1000);
    f.open(2);
    f.s->assign_price_tag(250);
    (f.s->*c.op)();
    EXPECT_EQ(f.owned(2, c.Part, c.k), "true");
    // One charge of 250 leaves 750 of the 1000 coins; charging twice would leave 500.
    EXPECT_EQ(f.prefs().get_int(keys::coins), 750);
  }
}

TEST(start_scriptTest, BrowsingTheScopeUsesAnOwnedItemOrOffersItsPurchase) {
  struct Case {
    const char* what;
    int rifle;
    int panel_before;
    bool right;
    int owned_k;  // scope bought before (1-based), 0 none
    int panel_after;
    int scope_in_use;  // 0: key not written
    float zoom;        // expected "gun_<r>_Zoom"
    std::vector<bool> buttons;
    bool notice;
  };
  // An owned scope goes into use, sets the rifle's zoom and disables all four buttons; an unowned
  // one keeps the zoom and enables its own button alone. At either end nothing is touched, so the
  // buttons keep the enabled state they were made with. Panel 1 is scope 2, hence owned_k is
  // panel_after + 1 in the owned rows.
  const Case cases[] = {
      {"right onto an owned scope", 1, 0, true, 2, 1, 2, 0.6f, {false, false, false, false}, false},
      {"rifle 2 has its own zoom", 2, 2, true, 4, 3, 4, 0.6f, {false, false, false, false}, false},
      {"left onto an owned scope", 1, 3, false, 3, 2, 3, 0.4f, {false, false, false, false}, false},
      {"right onto an unowned scope", 1, 0, true, 0, 1, 0, 0.5f, {false, true, false, false}, true},
      {"right from the last scope changes nothing",
       1,
       3,
       true,
       0,
       3,
       0,
       0.5f,
       {true, true, true, true},
       false},
      {"left from the first scope changes nothing",
       2,
       0,
       false,
       0,
       0,
       0,
       0.2f,
       {true, true, true, true},
       false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    FrontEnd f;
    if (c.owned_k) f.prefs().set_string(keys::gun_part_bought(c.rifle, "Scope", c.owned_k), "true");
    f.open(c.rifle);
    // Set by hand after the start, so a case can begin at any scope without earlier browsing
    // having changed buttons or keys.
    f.s->panel = c.panel_before;
    if (c.right) {
      f.s->scope_right();
    } else {
      f.s->scope_left();
    }
    f.step();
    EXPECT_EQ(f.s->panel, c.panel_after);
    EXPECT_EQ(f.prefs().get_int(keys::gun_part_level(c.rifle, "scope")), c.scope_in_use);
    EXPECT_FLOAT_EQ(f.prefs().get_float(keys::gun_stat(c.rifle, "Zoom")), c.zoom);
    EXPECT_EQ(f.scope_buttons(), c.buttons);
    EXPECT_EQ(f.notice(f.s->purchase_It), c.notice);
    // Setting panel by hand does not move the objects, so in the rows that stay put the list still
    // shows the item from the start and cannot be compared with panel_after.
    if (c.panel_after != c.panel_before) {
      auto& list = c.rifle == 1 ? f.s->gun_single_shot_scope : f.s->gun_semi_shot_scope;
      EXPECT_EQ(shown(list), std::vector<int>{c.panel_after});
    }
    f.run_for(start_script::kPurchaseItFirst + 0.1);
    EXPECT_FALSE(f.notice(f.s->purchase_It));
  }
}

TEST(start_scriptTest, BrowsingAPairUsesItsItemNumberPerRifle) {
  struct Case {
    int rifle;
    bool right;
    bool owned;
    int in_use;
    bool first_button, second_button;
  };
  const Case cases[] = {
      {1, true, true, 2, false, false},
      {1, false, true, 1, false, false},
      {2, true, false, 0, false, true},
      {2, false, false, 0, true, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.rifle) + (c.right ? " right" : " left"));
    FrontEnd f;
    // A pair has no panel to step through: right means item 2 and left means item 1, found at list
    // index 1 and 0.
    const int item = c.right ? 2 : 1;
    if (c.owned) f.prefs().set_string(keys::gun_part_bought(c.rifle, "Muzzle", item), "true");
    f.open(c.rifle);
    if (c.right) {
      f.s->muzzle_Right();
    } else {
      f.s->muzzle_Left();
    }
    auto& list = c.rifle == 1 ? f.s->gun_single_shot_muzzle : f.s->gun_semi_shot_muzzle;
    EXPECT_EQ(shown(list), std::vector<int>{item - 1});
    EXPECT_EQ(f.prefs().get_int(keys::gun_part_level(c.rifle, "muzzle")), c.in_use);
    EXPECT_EQ(f.s->Purchase_muzzle_1->interactable, c.first_button);
    EXPECT_EQ(f.s->Purchase_muzzle_2->interactable, c.second_button);
    // Use and offer exclude each other: an owned item goes into use without a notice, an unowned
    // one brings up the notice and leaves the in-use key at 0.
    EXPECT_EQ(f.notice(f.s->purchase_It), !c.owned);
  }
}

TEST(start_scriptTest, ThePickerStaysWithinTheMissionsAndGivesMissionsFiveAndEightThreeBullets) {
  struct Case {
    const char* what;
    int rights, lefts;
    int cleared;  // "level_complete1"
    int selection, ammo;
    bool playable;
  };
  // A mission is playable while its number is no greater than the cleared value: with 9 cleared,
  // mission 9 is and mission 10 is not. Twenty-five presses to the right stop at 21, and three to
  // the left stop at 0. Missions 5 and 8 set three bullets, and moving on to 9 puts the ammo back
  // to 1.
  const Case cases[] = {
      {"a fresh player on mission 0", 0, 0, 0, 0, 1, true},
      {"mission 1 locked for a fresh player", 1, 0, 0, 1, 1, false},
      {"back onto mission 0 is playable again", 1, 1, 0, 0, 1, true},
      {"mission 5 takes three bullets", 5, 0, 9, 5, 3, true},
      {"mission 8 takes three bullets", 8, 0, 9, 8, 3, true},
      {"mission 9 one", 9, 0, 9, 9, 1, true},
      {"beyond the cleared missions", 10, 0, 9, 10, 1, false},
      {"the last mission stays the last", 25, 0, 22, 21, 1, true},
      {"left from the first stays the first", 0, 3, 0, 0, 1, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    FrontEnd f;
    f.prefs().set_int(keys::level_complete1, c.cleared);
    f.step();
    for (int i = 0; i < c.rights; ++i) f.s->level_select_right();
    for (int i = 0; i < c.lefts; ++i) f.s->level_select_left();
    EXPECT_EQ(f.prefs().get_int(keys::level_selection), c.selection);
    // Browsing alone already stores the mission to play, without a call to gameplay().
    EXPECT_EQ(f.prefs().get_int(keys::level_num), c.selection);
    EXPECT_EQ(f.prefs().get_int(keys::ammo), c.ammo);
    EXPECT_EQ(f.s->start_Mission->interactable, c.playable);
    EXPECT_EQ(f.s->Heading->text, "statement " + std::to_string(c.selection));
    EXPECT_EQ(f.s->mission_number->text, std::to_string(c.selection + 1));
  }
}

TEST(start_scriptTest, ThePauseMenuFlagOpensTheMissionPickerOnce) {
  FrontEnd f;
  pause_game::statics(f.app()).level_panel = true;
  f.step();
  // The flag is cleared in the frame that acts on it, so a later frame does not open the picker
  // again.
  EXPECT_FALSE(pause_game::statics(f.app()).level_panel);
  EXPECT_TRUE(f.s->loading->active_self());
  EXPECT_FALSE(f.s->Start_game->active_self());
  // The coins text is switched off as a component, while the panels are hidden as whole objects.
  EXPECT_FALSE(f.s->coins->enabled());
}

TEST(start_scriptTest, ThePanelWaitHidesTheLoadingPanelAfterTwoSeconds) {
  FrontEnd f;
  f.step();
  f.s->Gun_Selection();
  f.step();
  EXPECT_TRUE(f.s->loading->active_self());
  EXPECT_TRUE(f.s->gun_select->active_self());
  EXPECT_FALSE(f.s->Start_game->active_self());
  EXPECT_FALSE(f.s->coins_sprite->active_self());
  // One frame has passed since the call, so this still ends short of the wait; the 0.2 s that
  // follow carry the clock across it.
  f.run_for(start_script::kPanelWait - 0.1);
  EXPECT_TRUE(f.s->loading->active_self());
  f.run_for(0.2);
  EXPECT_FALSE(f.s->loading->active_self());
  EXPECT_TRUE(f.s->coins_sprite->active_self());
  EXPECT_TRUE(f.s->coins->enabled());
}

TEST(start_scriptTest, PlayStoresTheChosenMission) {
  FrontEnd f;
  f.prefs().set_int(keys::level_complete1, 5);
  f.step();
  for (int i = 0; i < 3; ++i) f.s->level_select_right();
  // The picker has already stored 3 here, so the key is reset; the 3 read below can then come only
  // from gameplay().
  f.prefs().set_int(keys::level_num, 0);
  f.s->gameplay();
  EXPECT_EQ(f.prefs().get_int(keys::level_num), 3);
  EXPECT_TRUE(f.s->loading->active_self());
  EXPECT_FALSE(f.s->level_select->active_self());
  // start_script sits on a root object of its own, so hiding the panels does not disable it.
  EXPECT_TRUE(f.s->is_active_and_enabled());
}

// The quit panel's confirm ends the game; its cancel goes back to the start panel.
TEST(start_scriptTest, TheQuitConfirmEndsTheGameAndCancelGoesBackToTheStart) {
  FrontEnd f;
  f.step();
  f.s->quit_panel();
  EXPECT_TRUE(f.s->quit->active_self());
  f.s->quit_no();
  EXPECT_FALSE(f.s->quit->active_self());
  EXPECT_TRUE(f.s->Start_game->active_self());
  // Neither opening the panel nor cancelling may ask to quit; the confirm below is the first call
  // to do so.
  EXPECT_FALSE(f.app().quit_requested());
  f.s->quit_panel();
  f.s->quit_yes();
  // Quitting is recorded as a request, so the test goes on running and can read it.
  EXPECT_TRUE(f.app().quit_requested());
}

}  // namespace
}  // namespace game::testing
