// The upgrade tutorial: every pointer shown and the ways back locked at the start; the buy arrow
// goes once the confirmation is up, and only then.
#include <gtest/gtest.h>

#include "engine/EngineClasses.h"
#include "engine/core/App.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "game/GameClasses.h"
#include "game/armory/UpgradeTutorial.h"
#include "tests/TestOptions.h"

namespace game {
namespace {

using namespace eng;

TEST(UpgradeTutorial, ShowsEveryPointerLocksTheWayBackAndDropsTheBuyArrowAtTheConfirmation) {
  App app(testing_support::options_with({register_engine_classes, register_armory_classes}));
  // Each object starts hidden, so finding it active later proves that the tutorial showed it.
  auto hidden = [&](const char* name) {
    GameObject& o = app.create_object(name);
    o.set_active(false);
    return Ref<GameObject>(&o);
  };
  GameObject& overlay = app.create_object("Upgrade Tutorial");
  // The overlay stays inactive while its fields are filled in. Activating it afterwards lets the
  // component start with every reference set.
  overlay.set_active(false);
  auto& t = overlay.add_component<UpgradeTutorial>();
  t.UpgradeTopTutorialImage = hidden("Top");
  t.BottomPanelBG = hidden("Bottom");
  t.RecommendedArrow = hidden("RecommendedArrow");
  t.RecommendedImage = hidden("RecommendedImage");
  t.BuyArrow = hidden("BuyArrow");
  t.BuyImage = hidden("BuyImage");
  t.ConfirmBuyArrow = hidden("ConfirmBuyArrow");
  t.ConfirmBuyImage = hidden("ConfirmBuyImage");
  t.ConfirmCancelButton = &app.create_object("ConfirmCancel").add_component<Button>();
  t.RecommendedImage_cancel = &app.create_object("RecommendedCancel").add_component<Button>();
  t.ConfirmPanel = hidden("ConfirmPanel");
  overlay.set_active(true);
  app.step(1.0 / 60);
  for (const Ref<GameObject>& o :
       {t.UpgradeTopTutorialImage, t.BottomPanelBG, t.RecommendedArrow, t.RecommendedImage, t.BuyArrow,
        t.BuyImage, t.ConfirmBuyArrow, t.ConfirmBuyImage})
    EXPECT_TRUE(o->active_self()) << o->name();
  EXPECT_FALSE(t.ConfirmCancelButton->interactable);
  EXPECT_FALSE(t.RecommendedImage_cancel->interactable);
  // A further frame with the confirmation still hidden: the arrow has to stay and the flag has to
  // remain unset, so time alone does not drop it.
  app.step(1.0 / 60);
  EXPECT_TRUE(t.BuyArrow->active_self());
  EXPECT_FALSE(t.flag);

  // The panel is opened directly, without a purchase, and the component notices it on the next
  // frame.
  t.ConfirmPanel->set_active(true);
  app.step(1.0 / 60);
  EXPECT_TRUE(t.flag);
  EXPECT_FALSE(t.BuyArrow->active_self());
  // Once per showing: an arrow put back later stays.
  t.BuyArrow->set_active(true);
  // The panel is still open in this frame. Only the flag set earlier keeps the arrow from being
  // hidden again, so it must not be cleared while the panel stays up.
  app.step(1.0 / 60);
  EXPECT_TRUE(t.BuyArrow->active_self());
}

}  // namespace
}  // namespace game
