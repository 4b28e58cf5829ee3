// A loading slider that fills itself by one step every frame until it passes 100.
#pragma once

#include "engine/scene/Component.h"

namespace eng {
class Slider;
}

namespace game {

class SliderScript : public eng::Component {
 public:
  static constexpr float kLast = 100;

  eng::Ref<eng::Slider> loadingBar;

  void update() override;

  static void describe(eng::ClassBuilder<SliderScript>& c);
};

}  // namespace game
