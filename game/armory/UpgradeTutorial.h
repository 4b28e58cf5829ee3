// The first upgrade's tutorial overlay: arrows to the recommended part, the buy button and the
// confirmation, with the ways back locked so the player can only go forward.
#pragma once

#include "engine/scene/Component.h"

namespace eng {
class Button;
}

namespace game {

class UpgradeTutorial : public eng::Component {
 public:
  eng::Ref<eng::GameObject> IgonreButton;  // not read
  eng::Ref<eng::GameObject> UpgradeTopTutorialImage;
  eng::Ref<eng::GameObject> BottomPanelBG;
  eng::Ref<eng::GameObject> RecommendedArrow;
  eng::Ref<eng::GameObject> RecommendedImage;
  eng::Ref<eng::Button> RecommendedImage_cancel;
  eng::Ref<eng::GameObject> BuyArrow;
  eng::Ref<eng::GameObject> BuyImage;
  eng::Ref<eng::GameObject> ConfirmBuyArrow;
  eng::Ref<eng::GameObject> ConfirmBuyImage;
  eng::Ref<eng::Button> ConfirmCancelButton;
  eng::Ref<eng::GameObject> ConfirmPanel;
  bool flag = false;

  void start() override;
  void update() override;

  static void describe(eng::ClassBuilder<UpgradeTutorial>& c);
};

}  // namespace game
