// The gun selection: what a fresh install shows, the readout of every rifle, prices and coin edges,
// the owned and equipped labels, the arrows at both ends, equipping and the mission list's scroll.
#include <gtest/gtest.h>

#include <string>

#include "engine/core/Math.h"
#include "engine/scene/GameObject.h"
#include "engine/store/PrefsStore.h"
#include "engine/ui/ScrollBar.h"
#include "engine/ui/Text.h"
#include "game/armory/GunSelection.h"
#include "game/common/Keys.h"
#include "tests/game/armory/ArmoryTestScene.h"

namespace game::testing {
namespace {

using namespace eng;

// Drives the gun selection screen the way its buttons would and checks what the player then sees
// and what is stored. A test puts levels, coins and ownership in the prefs, builds the scene,
// steps a frame so the screen sets itself up, and calls the screen's methods directly. Results are
// read from the shared objects: bars and labels, active flags, camera offset, mission list scroll
// and the prefs themselves. Expected readouts are rows of four fill and text pairs, always in the
// order damage, range, zoom, stability.
struct Shown {
  float fill;
  const char* text;
};

class GunSelectionTest : public ArmoryScene {
 protected:
  // Taking the array by reference fixes its length at four and still accepts a braced list or a
  // row of a table.
  void expect_readout(const Shown (&want)[4]) {
    // The order here has to match the order of the expected rows, since bars and values are paired
    // by index.
    const Ref<GameObject> bars[] = {selection->Damage, selection->Range, selection->MaxZoom,
                                    selection->Stability};
    for (int b = 0; b < 4; ++b) {
      // Adds the bar's index to a failure message, which otherwise would not tell which of the
      // four was wrong.
      SCOPED_TRACE(b);
      EXPECT_FLOAT_EQ(fill_of(bars[b]), want[b].fill);
      EXPECT_EQ(text_of(bars[b]), want[b].text);
    }
  }
  void expect_offset(Vec3 want) {
    EXPECT_FLOAT_EQ(camera->offset.x, want.x);
    EXPECT_FLOAT_EQ(camera->offset.y, want.y);
    EXPECT_FLOAT_EQ(camera->offset.z, want.z);
  }
};

TEST_F(GunSelectionTest, AFreshInstallShowsTheOwnedHuntingRifleAtItsStockReadout) {
  build();
  step();
  EXPECT_EQ(GunSelection::instance(app()), selection.get());
  EXPECT_TRUE(guns[0]->active_self());
  for (int g = 1; g < 7; ++g) EXPECT_FALSE(guns[static_cast<size_t>(g)]->active_self()) << g;
  // Nothing was stored, so rifle 0 counts as owned without an ownership entry in the prefs.
  EXPECT_TRUE(selection->EquipButton->active_self());
  EXPECT_TRUE(selection->EquippedText->active_self());
  EXPECT_FALSE(selection->BuyButtonPrize->active_self());
  EXPECT_EQ(selection->GunName->text, "Hunter");
  expect_readout({{0.30f, "45%"}, {0.35f, "25 <size=10>英尺</size>"}, {0.5f, "1x"}, {0.2f, "2"}});
  EXPECT_EQ(camera->target.get(), guns[0].get());
  expect_offset({0.18f, 0.31f, -0.7f});
  // The streamed errors.front() is evaluated only when the expectation fails, and then the list
  // has an entry.
  EXPECT_TRUE(errors.empty()) << errors.front();
}

TEST_F(GunSelectionTest, TheHuntingRifleReadoutAndModelFollowEachPartLevel) {
  // Rows are part levels 0 to 3 and columns are bars. Neighbouring levels can share a text, such
  // as 60% at levels 1 and 2, so the fill is what tells them apart.
  const Shown table[4][4] = {
      {{0.30f, "45%"}, {0.35f, "25 <size=10>英尺</size>"}, {0.5f, "1x"}, {0.2f, "2"}},
      {{0.35f, "60%"}, {0.48f, "50 <size=10>英尺</size>"}, {0.6f, "3x"}, {0.3f, "3"}},
      {{0.40f, "60%"}, {0.58f, "75 <size=10>英尺</size>"}, {0.7f, "4x"}, {0.4f, "4"}},
      {{0.55f, "90%"}, {0.78f, "90 <size=10>英尺</size>"}, {0.8f, "5x"}, {0.5f, "4"}},
  };
  build();
  step();
  for (int level = 0; level < 4; ++level) {
    SCOPED_TRACE(level);
    for (auto key : {keys::GunScope1, keys::GunMuzzle1, keys::GunMagazine1, keys::GunAmmo1})
      prefs().set_int(key, level);
    // Selecting the rifle again makes the screen read the new levels; changing the prefs alone is
    // not relied on to refresh it.
    selection->select_gun_fun(0);
    expect_readout(table[level]);
    // For each kind exactly the item of the stored level is active, so the previous level's item
    // must have been switched off.
    for (int kind = 0; kind < 4; ++kind)
      for (int lv = 0; lv < 4; ++lv)
        EXPECT_EQ(item(0, kind, lv)->active_self(), lv == level) << kind << "/" << lv;
  }
  // Each bar follows its own part: ammunition, muzzle, scope, magazine.
  prefs().set_int(keys::GunAmmo1, 3);
  prefs().set_int(keys::GunMuzzle1, 0);
  prefs().set_int(keys::GunScope1, 2);
  prefs().set_int(keys::GunMagazine1, 1);
  selection->gun_stats();
  // The four levels differ to expose a mixed-up part: ammunition 3 gives damage 90%, muzzle 0
  // gives range 25, scope 2 gives zoom 4x and magazine 1 gives stability 3.
  expect_readout({table[3][0], table[0][1], table[2][2], table[1][3]});
  // A stored level the game never writes leaves that bar as it was.
  prefs().set_int(keys::GunScope1, 7);
  selection->gun_stats();
  // Zoom still reads 0.7 and 4x from scope level 2, and the other three bars are unaffected by the
  // bad value.
  expect_readout({table[3][0], table[0][1], table[2][2], table[1][3]});
}

TEST_F(GunSelectionTest, TheOtherRiflesShowTheirOwnReadoutAndPriceWhateverTheParts) {
  // Rifle 0 has its own test, so row 0 here is rifle 1 and every lookup uses g - 1.
  const Shown table[6][4] = {
      {{0.63f, "60%"}, {0.70f, "90ft"}, {0.60f, "5X"}, {0.80f, "4"}},
      {{0.80f, "75%"}, {0.50f, "95ft"}, {0.60f, "7X"}, {0.90f, "6"}},
      {{0.40f, "65%"}, {0.55f, "50ft"}, {0.80f, "5X"}, {0.90f, "5"}},
      {{0.56f, "78%"}, {0.89f, "79ft"}, {0.76f, "4X"}, {0.55f, "7"}},
      {{0.58f, "85%"}, {0.85f, "79ft"}, {0.76f, "6X"}, {0.60f, "7"}},
      {{0.50f, "65%"}, {0.80f, "100ft"}, {0.79f, "5X"}, {0.90f, "5"}},
  };
  const char* prices[6] = {"300000", "300000", "300000", "600000", "600000", "600000"};
  build();
  // Raises a part of rifle 0 to its top level; the readouts below must not pick it up.
  prefs().set_int(keys::GunScope1, 3);
  step();
  for (int g = 1; g < 7; ++g) {
    SCOPED_TRACE(g);
    selection->select_gun_fun(g);
    expect_readout(table[g - 1]);
    // None of these rifles is owned, so the price button is shown and the equip button and label
    // are hidden.
    EXPECT_TRUE(selection->BuyButtonPrize->active_self());
    EXPECT_EQ(price_label->text, prices[g - 1]);
    EXPECT_FALSE(selection->EquipButton->active_self());
    EXPECT_FALSE(selection->EquippedText->active_self());
    EXPECT_EQ(selection->GunName->text, selection->gunnames[static_cast<size_t>(g)]);
    EXPECT_EQ(selection->Highlighted_img->position(),
              selection->guns_name_btns[static_cast<size_t>(g)]->position());
  }
}

TEST_F(GunSelectionTest, ExactlyThePriceBuysARifleAndOneCoinShortOpensTheSorryPanel) {
  struct Case {
    int gun;
    int coins;
    bool buys;
  };
  // Each price is tried exactly and, for rifles 1, 3 and 4, one coin short. Rifle 6 with 300000
  // catches a mix-up of the two price classes, and rifle 2 with 1000000 checks that only the price
  // is taken.
  const Case cases[] = {{1, 300000, true},  {1, 299999, false}, {2, 300000, true},  {3, 300000, true},
                        {3, 299999, false}, {4, 600000, true},  {4, 599999, false}, {5, 600000, true},
                        {6, 600000, true},  {6, 300000, false}, {2, 1000000, true}};
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message() << "gun " << c.gun << " with " << c.coins);
    // All cases share one scene, and a rifle bought in one case comes up again in a later one, so
    // ownership is cleared each time.
    prefs().set_int(keys::GunOwned(c.gun), 0);
    prefs().set_int(keys::coins, c.coins);
    // Builds on the first pass only, after the first case's prefs are stored; the reference is
    // empty until then.
    if (!selection) build();
    step();
    selection->select_gun_fun(c.gun);
    // Counted after selecting the rifle, so a clone made by the selection is in the baseline and
    // only the one from BuyGun() is measured.
    size_t clicks = clones("Click");
    selection->BuyGun();
    EXPECT_EQ(clones("Click"), clicks + 1);
    EXPECT_EQ(selection->BuyConfirmPanel->active_self(), c.buys);
    EXPECT_EQ(selection->SorryPanel->active_self(), !c.buys);
    if (c.buys) {
      EXPECT_EQ(selection->ConfirmGunNameText->text, selection->gunnames[static_cast<size_t>(c.gun)]);
      // The purchase takes two steps: BuyGun() opened the panel, and the coins and ownership are
      // checked once this confirms it.
      selection->ConfirmGunBuy();
      int price = c.gun <= 3 ? 300000 : 600000;
      // Having exactly the price leaves 0 coins; 1000000 spent on rifle 2 leaves 700000.
      EXPECT_EQ(prefs().get_int(keys::coins), c.coins - price);
      EXPECT_EQ(prefs().get_int(keys::GunOwned(c.gun)), 1);
      EXPECT_FALSE(selection->BuyConfirmPanel->active_self());
      EXPECT_TRUE(selection->EquipButton->active_self());
      EXPECT_FALSE(selection->BuyButtonPrize->active_self());
    } else {
      EXPECT_EQ(selection->SorryGunNameText->text, selection->gunnames[static_cast<size_t>(c.gun)]);
      EXPECT_EQ(prefs().get_int(keys::coins), c.coins);
      EXPECT_EQ(prefs().get_int(keys::GunOwned(c.gun)), 0);
      selection->SorryCancel();
      EXPECT_FALSE(selection->SorryPanel->active_self());
    }
  }
  // The hunting rifle is not for sale.
  prefs().set_int(keys::coins, 5);
  selection->select_gun_fun(0);
  selection->BuyGun();
  // Five coins would open the sorry panel for any rifle on sale, so both panels staying shut shows
  // that rifle 0 is left out of buying altogether.
  EXPECT_FALSE(selection->BuyConfirmPanel->active_self());
  EXPECT_FALSE(selection->SorryPanel->active_self());
}

TEST_F(GunSelectionTest, OwnedRiflesShowTheEquipButtonAndOnlyTheFirstTwoTheOwnedLabel) {
  for (int g = 1; g < 7; ++g) prefs().set_int(keys::GunOwned(g), 1);
  // Only 1 counts as owned.
  prefs().set_int(keys::GunOwned(5), 2);
  build();
  step();
  for (int g = 1; g < 7; ++g) {
    SCOPED_TRACE(g);
    selection->select_gun_fun(g);
    bool owned = g != 5;
    EXPECT_EQ(selection->EquipButton->active_self(), owned);
    EXPECT_EQ(selection->BuyButtonPrize->active_self(), !owned);
    // The label is narrower than ownership: rifle 2 shows it, while rifle 3 is owned and has the
    // equip button but no label.
    EXPECT_EQ(selection->EquippedText->active_self(), owned && g <= 2);
  }
}

TEST_F(GunSelectionTest, TheArrowsStopAtBothEndsAndLeaveTheReadoutOfTheChosenRifle) {
  build();
  step();
  size_t clicks = clones("Click");
  selection->Left();
  EXPECT_EQ(selection->active_gun_val, 0);
  EXPECT_TRUE(guns[0]->active_self());
  // An arrow that cannot move makes no click clone.
  EXPECT_EQ(clones("Click"), clicks);
  // The camera offset changes even though the rifle did not: the arrows set this one, while
  // selecting by name button sets the closer one seen on a fresh install.
  expect_offset({0, 0.3f, -1});

  selection->Right();
  EXPECT_EQ(selection->active_gun_val, 1);
  EXPECT_FALSE(guns[0]->active_self());
  EXPECT_TRUE(guns[1]->active_self());
  EXPECT_EQ(clones("Click"), clicks + 1);
  // Still the hunting rifle's name and readout until a name button is pressed.
  EXPECT_EQ(selection->GunName->text, "Hunter");
  EXPECT_EQ(text_of(selection->Damage), "45%");

  for (int i = 0; i < 8; ++i) selection->Right();
  EXPECT_EQ(selection->active_gun_val, 6);
  EXPECT_TRUE(guns[6]->active_self());
  // Eight presses from rifle 1 move five times, to rifle 6, and three are stopped. With the first
  // press that makes 1 + 5 = 6 clicks.
  EXPECT_EQ(clones("Click"), clicks + 6);
  // Puts the closer offset back first, so that the blocked press below has a visible change to
  // make.
  selection->select_gun_fun(6);
  expect_offset({0.18f, 0.31f, -0.7f});
  selection->Right();
  EXPECT_EQ(selection->active_gun_val, 6);
  EXPECT_TRUE(guns[6]->active_self());
  expect_offset({0, 0.3f, -1});
}

TEST_F(GunSelectionTest, TheStoredRifleIsShownFacingFrontAndHighlighted) {
  prefs().set_int(keys::gun, 3);
  build();
  // Turned after build() but before the first frame, so the setup in that frame is what has to
  // bring the model back to the front.
  guns[3]->child(0)->set_local_rotation(Quat::euler(0, 75, 0));
  step();
  EXPECT_EQ(selection->active_gun_val, 3);
  EXPECT_TRUE(guns[3]->active_self());
  EXPECT_EQ(camera->target.get(), guns[3].get());
  EXPECT_EQ(selection->Highlighted_img->position(), selection->guns_name_btns[3]->position());
  EXPECT_LT(guns[3]->child(0)->local_euler_angles().y, 1.0f);  // turned back, then one frame of spin
}

TEST_F(GunSelectionTest, EquipStoresTheShownRifleAndOpensTheMissionListScrolledToTheProgress) {
  prefs().set_int(keys::GunOwned(4), 1);
  prefs().set_int(keys::level_complete, 31);
  build();
  step();
  selection->select_gun_fun(4);
  selection->Equip();
  EXPECT_EQ(prefs().get_int(keys::gun), 4);
  EXPECT_EQ(prefs().get_int(keys::ad_lvlsec_val), 1);
  EXPECT_FALSE(menu->banner_ads_object->active_self());
  EXPECT_FALSE(menu->cross_promo_banner_show_img->active_self()) << "no cross-promotion on the first equip";
  EXPECT_EQ(menu->BackString, "LevelSelection");
  for (const auto& g : guns) EXPECT_FALSE(g->active_self());
  EXPECT_TRUE(level_panel->active_self());
  EXPECT_FALSE(selection->GunSelectionPanel->active_self());
  // Equip() does not scroll in the same call; the bar is still at 0 here and reaches its place
  // within the six frames that follow.
  EXPECT_FLOAT_EQ(list->ScrollBarOfLevels->value(), 0);
  for (int i = 0; i < 6; ++i) step();
  // 31 completed missions fall in the group from 26 to 31.
  EXPECT_FLOAT_EQ(list->ScrollBarOfLevels->value(), 0.567756f);

  // A later equip in the same run shows the cross-promotion banner instead.
  selection->GunSelectionPanel->set_active(true);
  prefs().set_int(keys::level_complete, 32);
  // Runs the screen's setup again as on reopening, which brings back rifle 4 from the stored
  // choice after Equip() had hidden every gun.
  selection->start_changed();
  EXPECT_TRUE(guns[4]->active_self());
  selection->Equip();
  EXPECT_TRUE(menu->cross_promo_banner_show_img->active_self());
  EXPECT_EQ(prefs().get_int(keys::gun), 4);
  for (int i = 0; i < 6; ++i) step();
  // One more mission, 32, is already the next group, so the list rests further along.
  EXPECT_FLOAT_EQ(list->ScrollBarOfLevels->value(), 0.7141544f);
}

TEST_F(GunSelectionTest, TheMissionListScrollsByGroupsOfMissions) {
  struct Case {
    int c;
    float value;
  };
  // The first and last count of each group are given, to pin both edges. Groups are not of equal
  // size: 6 to 12 holds seven missions, 13 to 18 holds six.
  const Case cases[] = {{0, 0},           {5, 0},           {6, 0.1425f},     {12, 0.1425f},
                        {13, 0.297108f},  {18, 0.297108f},  {19, 0.4342858f}, {25, 0.4342858f},
                        {26, 0.567756f},  {31, 0.567756f},  {32, 0.7141544f}, {37, 0.7141544f},
                        {38, 0.8500826f}, {43, 0.8500826f}, {44, 0.992302f},  {48, 0.992302f}};
  build();
  step();
  for (const Case& c : cases) {
    prefs().set_int(keys::level_complete, c.c);
    selection->SetScrollBar();
    // No frame is stepped in between, because SetScrollBar() moves the bar within the call, unlike
    // the delayed scroll after Equip().
    EXPECT_FLOAT_EQ(list->ScrollBarOfLevels->value(), c.value) << c.c;
  }
  // A negative count leaves the list where it is.
  prefs().set_int(keys::level_complete, -1);
  selection->SetScrollBar();
  // This is the value left by the last case, 48 missions.
  EXPECT_FLOAT_EQ(list->ScrollBarOfLevels->value(), 0.992302f);
}

}  // namespace
}  // namespace game::testing
