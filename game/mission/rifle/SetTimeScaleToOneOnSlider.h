// Resumes a tutorial freeze when the player touches the zoom slider.
#pragma once

#include "engine/scene/Component.h"

namespace game {

class SetTimeScaleToOneOnSlider : public eng::Component {
 public:
  static constexpr const char* kSliderName = "Slider";
  static constexpr float kRayLength = 1000;

  void update() override;

  static void describe(eng::ClassBuilder<SetTimeScaleToOneOnSlider>& c);
};

}  // namespace game
