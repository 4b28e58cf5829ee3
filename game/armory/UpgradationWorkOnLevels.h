// In a mission, turns the tutorial progress, the equipped rifle and its scope level into the
// maximum of the zoom slider, and lights the scope's red dot once the tutorials are done.
#pragma once

#include "engine/scene/Component.h"

namespace eng {
class Slider;
}

namespace game {

class UpgradationWorkOnLevels : public eng::Component {
 public:
  eng::Ref<eng::Slider> ZoomSlider;
  eng::Ref<eng::GameObject> RedDot;

  void start() override;

  // The slider maximum for the stored progress and rifle; 0 when the layout's stays.
  static int zoom_limit(int tutorial1, int tutorial2, int tutorial3, int gun, int scope_level);

  static void describe(eng::ClassBuilder<UpgradationWorkOnLevels>& c);
};

}  // namespace game
