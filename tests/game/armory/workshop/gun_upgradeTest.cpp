// The four-gun workshop: prices from the store, buying a gun, the buy button per gun, the part
// items gathered from the shown model and browsed in the kind the workshop camera shows.
#include <gtest/gtest.h>

#include <string>

#include "engine/core/App.h"
#include "engine/scene/GameObject.h"
#include "engine/store/PrefsStore.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/armory/workshop/gun_upgrade.h"
#include "game/armory/workshop/sniper_purchase.h"
#include "game/common/Keys.h"
#include "game/common/Tags.h"
#include "game/mission/cameras/follow_camera.h"
#include "game/rules/pause_game.h"
#include "tests/game/armory/workshop/WorkshopScene.h"

namespace game::testing {
namespace {

using namespace eng;

// Builds a four-gun workshop by hand around gun_upgrade, then checks it through the stored keys,
// the objects on show and the state of the buttons. A test writes its preferences first and then
// steps one frame, because the component reads them when it starts. Calls such as Right_gun act at
// once, while a flag set by the camera or the pause menu is picked up by the next frame. One test
// covers sniper_purchase, which gathers its items by tag instead of from the shown model.
constexpr const char* kWorkshopKinds[4] = {"scope", "muzzle", "magazine", "ammo"};

// Four gun models, each with a tagged holder whose children are the kinds in the order of
// kWorkshopKinds, three items to a kind. The guns, the buy buttons and the name are handed over as
// fields.
struct Workshop : WorkshopScene {
  Workshop() {
    for (int g = 0; g < 4; ++g) {
      // Models start hidden, so a model found shown after a step was switched on by the component.
      GameObject& model = make("Gun " + std::to_string(g), nullptr, false);
      GameObject& holder = make("Parts", &model);
      holder.set_tag(std::string(tags::gun_in));
      for (int k = 0; k < 4; ++k) {
        GameObject& kind = make(kWorkshopKinds[k], &holder);
        for (int i = 0; i < 3; ++i) make(std::string(kWorkshopKinds[k]) + " " + std::to_string(i), &kind);
      }
      models.emplace_back(&model);
    }
    upgrade = &button("Upgrade");
    // The component gets no pointer to this button or to the coins label below; the tags are the
    // link, so they are set before the first step.
    upgrade->game_object().set_tag(std::string(tags::upgrade));
    GameObject& buy = make("Buy", nullptr, false);
    // The price text must stay the first child of the buy button, since price_text() reads child
    // 0.
    text("Price", &buy);
    GameObject& root = make("Workshop");
    w = &root.add_component<gun_upgrade>();
    w->guns = models;
    w->buy_btn = &buy;
    w->parts_buy_btn = &make("Buy part", nullptr, false);
    w->Name = &text("Name");
    coins_label = &text("Coins");
    coins_label->game_object().set_tag(std::string(tags::coins_text));
  }
  std::string price_text() { return w->buy_btn->child(0)->get_component<Text>()->text; }
  follow_cameraStatics& camera() { return app().statics<follow_cameraStatics>(); }

  std::vector<Ref<GameObject>> models;
  Button* upgrade = nullptr;
  Text* coins_label = nullptr;
  gun_upgrade* w = nullptr;
};

TEST(gun_upgradeTest, StartWritesThePricesMarksGunZeroOwnedAndShowsTheStoredItems) {
  Workshop s;
  s.prefs().set_int(keys::coins, 1234);
  s.prefs().set_int(keys::gun, 2);
  // The value is the index of the item to show: muzzle 1 and ammo 2 appear below, and the scope,
  // with no key written, falls back to item 0.
  s.prefs().set_int(keys::gun_part_purchase("muzzle", 2), 1);
  s.prefs().set_int(keys::gun_part_purchase("ammo", 2), 2);
  s.step();
  const int prices[4] = {1000, 2000, 10000, 20000};
  for (int g = 0; g < 4; ++g) EXPECT_EQ(s.prefs().get_int(keys::Gun_money_(g)), prices[g]);
  EXPECT_EQ(s.prefs().get_int(keys::gun_purchase_(0)), 1);
  EXPECT_EQ(s.coins_label->text, "1234");
  EXPECT_EQ(shown(s.models), std::vector<int>{2});
  EXPECT_EQ(shown(s.w->scope), std::vector<int>{0});
  EXPECT_EQ(shown(s.w->muzzle), std::vector<int>{1});
  EXPECT_EQ(shown(s.w->ammo), std::vector<int>{2});
  // The default of -1 tells a key that was never written from a stored 0, which matters for i = 0.
  for (int i = 0; i < 3; ++i) EXPECT_EQ(s.prefs().get_int(keys::gun_scope_child(2, i), -1), i);
  EXPECT_EQ(s.w->Name->text, "KM50");  // the name of the gun on show from the first frame
}

TEST(gun_upgradeTest, BuyingAGunNeedsItsFullPrice) {
  struct Case {
    int coins;
    int coins_after;
    int owned;
  };
  // Gun 1 costs 2000: the exact price leaves 0, one coin less buys nothing, and 5000 leaves 3000.
  // Each case has its own scene, so a purchase stored in one cannot help the next.
  for (Case c : {Case{2000, 0, 1}, Case{1999, 1999, 0}, Case{5000, 3000, 1}}) {
    SCOPED_TRACE(c.coins);
    Workshop s;
    s.prefs().set_int(keys::coins, c.coins);
    s.step();
    s.w->Right_gun();  // onto gun 1, not owned: the buy button shows its price
    EXPECT_EQ(s.prefs().get_int(keys::gun), 1);
    EXPECT_TRUE(s.w->buy_btn->active_self());
    EXPECT_FALSE(s.upgrade->interactable);
    EXPECT_EQ(s.price_text(), "2000");
    s.w->Buy_Gun();
    EXPECT_EQ(s.prefs().get_int(keys::coins), c.coins_after);
    EXPECT_EQ(s.prefs().get_int(keys::gun_purchase_(1)), c.owned);
    EXPECT_EQ(s.w->buy_btn->active_self(), c.owned == 0);
    EXPECT_EQ(s.upgrade->interactable, c.owned == 1);
  }
}

TEST(gun_upgradeTest, BrowsingGunsStopsAtTheEndsAndReevaluatesTheBuyButton) {
  struct Case {
    const char* what;
    int from;
    bool right;
    int owned_to;  // gun_purchase_ of the gun reached
    int to;
    bool buy_shown;
  };
  const Case cases[] = {
      {"right onto an owned gun", 0, true, 1, 1, false},
      {"left onto gun 0, always owned", 1, false, 0, 0, false},
      {"right on the last gun stays and still shows the buy button", 3, true, 0, 3, true},
      {"left on the first gun stays", 0, false, 0, 0, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Workshop s;
    s.prefs().set_int(keys::gun, c.from);
    // Gun 0 needs no key from the test, because start marks it owned.
    if (c.to != 0) s.prefs().set_int(keys::gun_purchase_(c.to), c.owned_to);
    s.step();
    if (c.right) {
      s.w->Right_gun();
    } else {
      s.w->Left_gun();
    }
    EXPECT_EQ(s.prefs().get_int(keys::gun), c.to);
    EXPECT_EQ(shown(s.models), std::vector<int>{c.to});
    EXPECT_EQ(s.w->buy_btn->active_self(), c.buy_shown);
    EXPECT_EQ(s.upgrade->interactable, !c.buy_shown);
    s.step();
    // The name is read after one more frame, unlike the model and the buttons. The last branch
    // stands for gun 3, so a case ending on gun 2 would need its own name, KM50.
    EXPECT_EQ(s.w->Name->text, std::string(c.to == 0 ? "HUNTING RIFLE" : c.to == 1 ? "DSR 50" : "PKM"));
  }
}

TEST(gun_upgradeTest, TheLastGunDecidesTheBuyButtonOfTheWholeCheck) {
  Workshop s;
  // Guns 1 and 2 stay without a purchase key, yet the buy button ends up hidden: an earlier
  // unowned gun does not bring it back once gun 3 is owned.
  s.prefs().set_int(keys::gun_purchase_(3), 1);
  s.step();
  s.w->check_Gun_purchase();
  EXPECT_FALSE(s.w->buy_btn->active_self());
  EXPECT_TRUE(s.upgrade->interactable);
}

TEST(gun_upgradeTest, PartsAreBrowsedOnlyInTheKindTheCameraShows) {
  Workshop s;
  s.prefs().set_int(keys::gun, 1);
  // Browsing starts from this key, not from the gun_part_purchase key by which start shows its
  // items. So magazine 0 is on show at first, and IDii becomes 1 once the magazine is in view.
  s.prefs().set_int(keys::gun_part_("magazine", 1), 1);
  s.step();
  s.w->Right_Parts();  // no kind in view: nothing changes
  EXPECT_EQ(shown(s.w->magazine), std::vector<int>{0});
  s.camera().magazine_bool = true;
  s.step();
  EXPECT_EQ(s.w->IDii, 1);
  EXPECT_EQ(s.w->parts, 3);
  EXPECT_TRUE(gun_upgrade::statics(s.app()).temp);
  s.w->Right_Parts();
  EXPECT_EQ(shown(s.w->magazine), std::vector<int>{2});
  s.w->Right_Parts();  // the last item: stays
  EXPECT_EQ(s.w->IDii, 2);
  // Three presses from item 2 give 1, 0 and 0 again, so the last one tests the lower end.
  s.w->Left_Parts();
  s.w->Left_Parts();
  s.w->Left_Parts();
  EXPECT_EQ(s.w->IDii, 0);
  EXPECT_EQ(shown(s.w->magazine), std::vector<int>{0});
  s.w->Buy_Parts();
  EXPECT_FALSE(s.w->parts_buy_btn->active_self());
  s.prefs().set_int(keys::gun_part_purchase("magazine", 1), 1);
  s.w->Buy_Parts();
  EXPECT_TRUE(s.w->parts_buy_btn->active_self());
}

TEST(gun_upgradeTest, OpeningAKindShowsItsStoredItemAndHoldsTheCamera) {
  Workshop s;
  s.prefs().set_int(keys::Ammo_purchased, 2);
  s.step();
  s.w->Ammo_Upgrade();
  // Opening the kind adds item 2 beside item 0, which start had shown, and hides nothing. The
  // extra parentheses keep the macro from splitting the braces at the comma.
  EXPECT_EQ(shown(s.w->ammo), (std::vector<int>{0, 2}));
  EXPECT_TRUE(s.camera().stop_cam);
}

TEST(gun_upgradeTest, ThePauseMenuFlagStepsBackOneGunOnce) {
  Workshop s;
  s.prefs().set_int(keys::gun, 2);
  pause_game::statics(s.app()).gun_up = true;
  s.step();
  // The flag is cleared as it is used; left set, it would step back another gun on the next frame.
  EXPECT_FALSE(pause_game::statics(s.app()).gun_up);
  EXPECT_EQ(s.prefs().get_int(keys::gun), 1);
}

TEST(gun_upgradeTest, AGunWithoutAModelHereShowsTheFirst) {
  Workshop s;
  s.prefs().set_int(keys::gun, 6);
  s.step();
  // Six is past the four models, and the stored number is corrected along with the view.
  EXPECT_EQ(s.prefs().get_int(keys::gun), 0);
  EXPECT_EQ(shown(s.models), std::vector<int>{0});
}

TEST(sniper_purchaseTest, EachKindShowsTheItemItsKeyNames) {
  WorkshopScene s;
  std::vector<Ref<GameObject>> guns = s.items("Gun", 3);
  // items() makes active objects, so they are hidden first; gun 1 is then shown by the component.
  for (auto& g : guns) g->set_active(false);
  std::vector<Ref<GameObject>> scopes;
  for (int i = 0; i < 3; ++i) {
    GameObject& o = s.make("Scope " + std::to_string(i), nullptr, false);
    o.set_tag(std::string(tags::scope));
    scopes.emplace_back(&o);
  }
  auto& p = s.make("Showcase").add_component<sniper_purchase>();
  p.Gun_ = guns;
  s.prefs().set_int(keys::gun, 1);
  s.prefs().set_int(keys::gun_part_("scope", 1), 2);
  s.step();
  EXPECT_EQ(shown(guns), std::vector<int>{1});
  EXPECT_EQ(p.scope.size(), 0u);  // only shown objects are found by tag
  // The search runs in start, so the scopes are shown for a second start and hidden again
  // afterwards. What is on show later is then the work of Scope_m.
  for (auto& o : scopes) o->set_active(true);
  p.start();
  for (auto& o : scopes) o->set_active(false);
  p.Scope_m(0);
  EXPECT_EQ(shown(p.scope), std::vector<int>{2});
  // Index 7 is beyond the three scopes. The call hides nothing either, so item 2 stays from the
  // call before.
  s.prefs().set_int(keys::gun_part_("scope", 1), 7);
  p.Scope_m(0);  // past the list: nothing more
  EXPECT_EQ(shown(p.scope), std::vector<int>{2});
}

// Browsing stores the gun on show whether it is owned or not, so the workshop may open on a gun
// not bought: it is offered for sale from the first frame and cannot be taken along before.
TEST(gun_upgradeTest, OpeningOnAGunNotOwnedOffersItAtOnce) {
  struct Case {
    int gun;
    int owned;
    bool buy_shown;
  };
  for (Case c : {Case{2, 0, true}, Case{2, 1, false}, Case{0, 0, false}}) {
    // Two cases share gun 2, so the trace joins both numbers: 20, 21 and 0.
    SCOPED_TRACE(c.gun * 10 + c.owned);
    Workshop s;
    s.prefs().set_int(keys::gun, c.gun);
    if (c.gun != 0) s.prefs().set_int(keys::gun_purchase_(c.gun), c.owned);
    s.step();
    EXPECT_EQ(s.w->buy_btn->active_self(), c.buy_shown);
    EXPECT_EQ(s.upgrade->interactable, !c.buy_shown);
    if (c.buy_shown) {
      // This is the price of gun 2, the one gun the table offers for sale; another unowned gun
      // would need its own price in the case.
      EXPECT_EQ(s.price_text(), "10000");
    }
  }
}

}  // namespace
}  // namespace game::testing
