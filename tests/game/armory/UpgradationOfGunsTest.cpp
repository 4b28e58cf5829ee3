// The upgrade screen: entering it, the price of every part level and the coin edges, what a
// purchase stores and hides, the carousel with its buy-button rule, and leaving.
#include <gtest/gtest.h>

#include <string>

#include "engine/core/Math.h"
#include "engine/physics/Physics.h"
#include "engine/scene/GameObject.h"
#include "engine/store/PrefsStore.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/armory/UpgradationOfGuns.h"
#include "game/armory/rotate_object.h"
#include "game/common/Keys.h"
#include "tests/game/armory/ArmoryTestScene.h"

namespace game::testing {
namespace {

using namespace eng;

// Indexed by kind in the same order as open(): 0 scope, 1 muzzle, 2 magazine, anything else ammo.
// The rows of the price table and the names in kKinds are read with the same index, so all of them
// have to be reordered together.
constexpr std::string_view kLevelKeys[4] = {keys::GunScope1, keys::GunMuzzle1, keys::GunMagazine1,
                                            keys::GunAmmo1};

// The helpers below look at rifle 0 only, so a test that uses shown() has to keep the first rifle
// on show.
class UpgradationOfGunsTest : public ArmoryScene {
 protected:
  // The menu as the player meets it, then the upgrade screen for the rifle on show.
  void enter() {
    // The scene is built on the first call only, which lets the price loop enter again and again
    // on one scene. Preferences set before that first call are already stored when the scene comes
    // up.
    if (!upgrades) build();
    step();
    upgrades->UpgradeButtonWork();
  }
  void open(int kind) {
    switch (kind) {
      case 0:
        upgrades->ScopeOpen();
        break;
      case 1:
        upgrades->MuzzleOpen();
        break;
      case 2:
        upgrades->MagazineOpen();
        break;
      default:
        upgrades->AmmoOpen();
    }
  }
  bool shown(int kind, int level) { return item(0, kind, level)->active_self(); }
  bool buy_shown() { return upgrades->BuyButton->active_self(); }
};

TEST_F(UpgradationOfGunsTest, EnteringHidesTheSelectionAndAimsAtTheRifleOnShow) {
  build();
  step();
  selection->select_gun_fun(2);
  upgrades->UpgradeButtonWork();
  EXPECT_FALSE(selection->GunSelectionPanel->active_self());
  EXPECT_TRUE(upgrades->UpgradePanel->active_self());
  EXPECT_EQ(menu->BackString, "GunUpgradation");
  EXPECT_EQ(upgrades->active_gun_val, 2);
  EXPECT_EQ(upgrades->GunName->text, "M24");
  EXPECT_EQ(text_of(upgrades->MaxZoom), "7X");
  EXPECT_EQ(camera->target.get(), guns[2].get());
  EXPECT_FLOAT_EQ(camera->offset.z, -1);
}

TEST_F(UpgradationOfGunsTest, TheHuntingRifleReadoutHereKnowsOnlyTheFirstTwoLevels) {
  build();
  step();
  upgrades->UpgradeButtonWork();
  EXPECT_EQ(text_of(upgrades->Damage), "45%");
  // Writing the preference alone does not redraw anything here; gun_stats() is called after each
  // write to read the level again. Level 1 lifts the text from 45% to 60%, and level 3 leaves it
  // at 60%.
  prefs().set_int(keys::GunAmmo1, 1);
  upgrades->gun_stats();
  EXPECT_EQ(text_of(upgrades->Damage), "60%");
  // The bar's fill is a figure of its own and not the text as a fraction: 60% goes with 0.35.
  EXPECT_FLOAT_EQ(fill_of(upgrades->Damage), 0.35f);
  prefs().set_int(keys::GunAmmo1, 3);
  upgrades->gun_stats();
  EXPECT_EQ(text_of(upgrades->Damage), "60%");
}

// Four kinds, three levels and two purses make 24 cases on one shared scene, so each case has to
// put back whatever the next one relies on.
TEST_F(UpgradationOfGunsTest, EveryLevelHasItsPriceAndExactlyThatManyCoinsBuyIt) {
  const int prices[4][3] = {
      {4000, 9000, 14000}, {7000, 14000, 21000}, {5000, 10000, 15000}, {8000, 16000, 24000}};
  for (int kind = 0; kind < 4; ++kind) {
    for (int level = 1; level <= 3; ++level) {
      for (bool enough : {false, true}) {
        SCOPED_TRACE(::testing::Message()
                     << kKinds[kind] << " level " << level << (enough ? "" : " one coin short"));
        int price = prices[kind][level - 1];
        // Owning the level below makes this level the one on offer. For the muzzle at level 2 the
        // stored level is 1, the item shown is 2 and the price is prices[1][1], 14000.
        prefs().set_int(kLevelKeys[kind], level - 1);
        // Both sides of the edge: with 14000 coins a 14000 part can be bought and leaves 0, with
        // 13999 the sorry panel comes up instead.
        prefs().set_int(keys::coins, enough ? price : price - 1);
        enter();
        open(kind);
        EXPECT_EQ(upgrades->Dummy, kKinds[kind]);
        EXPECT_TRUE(shown(kind, level));
        EXPECT_FALSE(shown(kind, level - 1));
        EXPECT_EQ(upgrades->PriceOfPart->text, std::to_string(price));
        // The buy button is checked after a frame has run, while the item and the price are
        // already right when the open call returns.
        step();
        EXPECT_TRUE(buy_shown());
        EXPECT_FALSE(upgrades->EquipButton->active_self());
        // BuyPart only picks the panel, confirm or sorry, and exactly one of them may show. The
        // level and the coins are compared after the confirm or cancel call that follows.
        upgrades->BuyPart();
        EXPECT_EQ(upgrades->ConfirmPanel->active_self(), enough);
        EXPECT_EQ(upgrades->SorryPanel->active_self(), !enough);
        if (enough) {
          // Sounds of earlier cases may still be in the scene, so the purchase is judged by one
          // more clone and not by a total.
          size_t jingles = clones("Upgrade");
          list->HighlightedScope->set_active(true);
          upgrades->ConfirmBuyPart();
          EXPECT_EQ(prefs().get_int(kLevelKeys[kind]), level);
          EXPECT_EQ(prefs().get_int(keys::coins), 0);
          EXPECT_EQ(clones("Upgrade"), jingles + 1);
          EXPECT_FALSE(upgrades->ConfirmPanel->active_self());
          EXPECT_FALSE(upgrades->TutorialTopImage->active_self());
          step();
          EXPECT_FALSE(buy_shown());  // the item shown is now the one owned
        } else {
          // Cancelling has to close the sorry panel too, and must leave both the level and the
          // coins as they were.
          upgrades->CancelBuyPart();
          EXPECT_EQ(prefs().get_int(kLevelKeys[kind]), level - 1);
          EXPECT_EQ(prefs().get_int(keys::coins), price - 1);
        }
        EXPECT_FALSE(upgrades->SorryPanel->active_self());
        EXPECT_FALSE(upgrades->ConfirmPanel->active_self());
        // Shown again so that the next purchase has something to hide; otherwise its check would
        // pass on the state left by this one.
        upgrades->TutorialTopImage->set_active(true);
        // Back to the stock part for the next case, as a fresh menu would show it.
        for (int lv = 0; lv < 4; ++lv) item(0, kind, lv)->set_active(lv == 0);
      }
    }
  }
}

TEST_F(UpgradationOfGunsTest, APurchaseHidesTheTutorialAndTheRecommendationOfThatKindOnly) {
  prefs().set_int(keys::coins, 10000);
  enter();
  // The test gives the upgrade screen no reference to these two objects, yet the purchase has to
  // hide both.
  GameObject& banner = make("Upgrade Image");
  GameObject& shade = make("Tutorial BG");
  upgrades->MuzzleOpen();
  upgrades->BuyPart();
  upgrades->ConfirmBuyPart();
  EXPECT_FALSE(banner.active_self());
  EXPECT_FALSE(shade.active_self());
  EXPECT_FALSE(list->HighlightedMuzzle->active_self());
  EXPECT_TRUE(list->HighlightedScope->active_self());
  EXPECT_TRUE(list->HighlightedAmmo->active_self());
  EXPECT_EQ(prefs().get_int(keys::GunMuzzle1), 1);
  // 10000 coins less the 7000 of the first muzzle.
  EXPECT_EQ(prefs().get_int(keys::coins), 3000);
}

TEST_F(UpgradationOfGunsTest, AtTheTopLevelOpeningChangesNoItemAndKeepsThePrice) {
  prefs().set_int(keys::GunScope1, 2);
  enter();
  // Leaves 5000 on the price label, a value no scope has, so that the scope opening below can be
  // seen to leave the label alone.
  upgrades->MagazineOpen();
  EXPECT_EQ(upgrades->PriceOfPart->text, "5000");
  prefs().set_int(keys::GunScope1, 3);
  // The screen was entered at scope level 2, so the models are set by hand to match the new stored
  // level 3.
  for (int lv = 0; lv < 4; ++lv) item(0, 0, lv)->set_active(lv == 3);
  upgrades->ScopeOpen();
  EXPECT_EQ(upgrades->PriceOfPart->text, "5000");
  for (int lv = 0; lv < 4; ++lv) EXPECT_EQ(shown(0, lv), lv == 3) << lv;
  step();
  EXPECT_FALSE(buy_shown());
}

TEST_F(UpgradationOfGunsTest, BrowsingToTheOwnedItemOrTheStockItemHidesTheBuyButton) {
  prefs().set_int(keys::GunScope1, 1);
  prefs().set_int(keys::coins, 100000);
  enter();
  // Nothing is browsed before a kind is open.
  upgrades->Right();
  upgrades->Left();
  EXPECT_EQ(upgrades->k, 0);
  upgrades->ScopeOpen();
  EXPECT_TRUE(shown(0, 2));
  ASSERT_EQ(upgrades->Scopes.size(), 4u);
  // The carousel starts at its stored index 0; step it to the offered item.
  upgrades->k = 2;
  step();
  EXPECT_TRUE(buy_shown());

  upgrades->Left();
  EXPECT_EQ(upgrades->k, 1);
  // A step of the carousel swaps the models at once; the buy button follows on the next frame.
  EXPECT_TRUE(shown(0, 1));
  EXPECT_FALSE(shown(0, 2));
  step();
  EXPECT_FALSE(buy_shown());  // level 1 is owned

  upgrades->Left();
  step();
  EXPECT_EQ(upgrades->k, 0);
  EXPECT_FALSE(buy_shown());
  // At the stock item a further step left changes neither the index nor the number of clicks
  // heard.
  size_t clicks = clones("Click");
  upgrades->Left();
  EXPECT_EQ(upgrades->k, 0);
  EXPECT_EQ(clones("Click"), clicks);

  // Five steps from index 0 move only three times, 0 to 1 to 2 to 3; the last two meet the end and
  // make no click.
  for (int i = 0; i < 5; ++i) upgrades->Right();
  EXPECT_EQ(upgrades->k, 3);
  EXPECT_EQ(clones("Click"), clicks + 3);
  EXPECT_TRUE(shown(0, 3));
  step();
  // Level 1 is owned and level 3 is on show, so a level may be skipped. The price is that of the
  // item browsed to, 14000, and not the 9000 of the next level.
  EXPECT_TRUE(buy_shown());
  EXPECT_FALSE(upgrades->EquipButton->active_self());
  upgrades->BuyPart();
  upgrades->ConfirmBuyPart();
  EXPECT_EQ(prefs().get_int(keys::GunScope1), 3);
  EXPECT_EQ(prefs().get_int(keys::coins), 100000 - 14000);
  // The other kinds keep their own index.
  upgrades->MuzzleOpen();
  EXPECT_EQ(upgrades->l, 0);
}

TEST_F(UpgradationOfGunsTest, OpeningAKindStopsTheModelsAndEquipLetsThemBeDraggedAgain) {
  enter();
  // Turned away first, so that the identity check below proves that opening a kind resets the
  // model's rotation.
  guns[0]->child(0)->set_local_rotation(Quat::euler(0, 40, 0));
  upgrades->AmmoOpen();
  for (int g = 0; g < 4; ++g) {
    GameObject* model = guns[static_cast<size_t>(g)]->child(0);
    EXPECT_FALSE(model->get_component<BoxCollider>()->enabled()) << g;
    EXPECT_FALSE(model->get_component<rotate_object>()->enabled()) << g;
  }
  EXPECT_EQ(guns[0]->child(0)->local_rotation(), Quat::identity());
  // Only the first four rifles are stopped; the fifth keeps its collider.
  EXPECT_TRUE(guns[4]->child(0)->get_component<BoxCollider>()->enabled());
  EXPECT_EQ(camera->target.get(), guns[0]->child(0)->find("Ammo Anchor"));
  EXPECT_FLOAT_EQ(camera->offset.y, 0.25f);
  // The kind buttons: the open one pressed, the rest normal.
  for (const auto& b : upgrades->upgrade_btns) {
    Color c = b->get_component<Image>()->color;
    // The green channel tells the two states apart: 0.5 for the pressed button, 0.2 for a normal
    // one.
    EXPECT_FLOAT_EQ(c.g, b->name() == "Ammo" ? 0.5f : 0.2f) << b->name();
  }
  upgrades->butons_normal_color();
  for (const auto& b : upgrades->upgrade_btns) EXPECT_FLOAT_EQ(b->get_component<Image>()->color.g, 0.2f);

  // Equip leaves through the main menu's back, so the menu is first told that the upgrade screen
  // is the one open.
  menu->BackString = "GunUpgradation";
  upgrades->Equip();
  for (int g = 0; g < 4; ++g)
    EXPECT_TRUE(guns[static_cast<size_t>(g)]->child(0)->get_component<BoxCollider>()->enabled());
  // The main menu's back took the player to the gun selection.
  EXPECT_EQ(menu->BackString, "GunSelection");
  EXPECT_FALSE(upgrades->UpgradePanel->active_self());
  EXPECT_TRUE(selection->GunSelectionPanel->active_self());
}

// Neither step() nor enter() is called here, so the offered scope and the four first-level prices
// have to be in place as soon as build() returns.
TEST_F(UpgradationOfGunsTest, TheFirstScopeIsOfferedOnTheModelFromTheStart) {
  build();
  EXPECT_TRUE(item(0, 0, 1)->active_self());
  EXPECT_FALSE(upgrades->BuyButton->active_self());
  EXPECT_EQ(upgrades->ScopePrice, 4000);
  EXPECT_EQ(upgrades->MuzzlePrice, 7000);
  EXPECT_EQ(upgrades->MagazinePrice, 5000);
  EXPECT_EQ(upgrades->AmmoPrice, 8000);
}

}  // namespace
}  // namespace game::testing
