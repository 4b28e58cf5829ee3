/*
 * Switches the whole overlay on at start, then checks each frame for the confirmation panel and
 * hides the buy arrow the first time it appears.
 */
#include "game/armory/UpgradeTutorial.h"

#include "engine/core/Object.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "game/common/UiSteps.h"

namespace game {

using namespace eng;

void UpgradeTutorial::start() {
  for (const Ref<GameObject>& o : {UpgradeTopTutorialImage, BottomPanelBG, RecommendedArrow, RecommendedImage,
                                   BuyArrow, BuyImage, ConfirmBuyArrow, ConfirmBuyImage})
    set_active(o, true);
  // Both cancel buttons stay visible but cannot be pressed; nothing in this class unlocks them
  // again.
  if (ConfirmCancelButton) ConfirmCancelButton->interactable = false;
  if (RecommendedImage_cancel) RecommendedImage_cancel->interactable = false;
}

void UpgradeTutorial::update() {
  // The flag makes this a single step, so later openings of the panel change nothing. The
  // hierarchy test also counts a panel under a hidden parent as closed.
  if (flag || !ConfirmPanel || !ConfirmPanel->active_in_hierarchy()) return;
  flag = true;
  set_active(BuyArrow, false);
}

void UpgradeTutorial::describe(ClassBuilder<UpgradeTutorial>& c) {
  using U = UpgradeTutorial;
  c.field("IgonreButton", &U::IgonreButton)
      .field("UpgradeTopTutorialImage", &U::UpgradeTopTutorialImage)
      .field("BottomPanelBG", &U::BottomPanelBG)
      .field("RecommendedArrow", &U::RecommendedArrow)
      .field("RecommendedImage", &U::RecommendedImage)
      .field("RecommendedImage_cancel", &U::RecommendedImage_cancel)
      .field("BuyArrow", &U::BuyArrow)
      .field("BuyImage", &U::BuyImage)
      .field("ConfirmBuyArrow", &U::ConfirmBuyArrow)
      .field("ConfirmBuyImage", &U::ConfirmBuyImage)
      .field("ConfirmCancelButton", &U::ConfirmCancelButton)
      .field("ConfirmPanel", &U::ConfirmPanel)
      .field("flag", &U::flag);
}

}  // namespace game
