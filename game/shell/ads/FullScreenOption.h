// F5 switches between full screen at the display's resolution and a 1280 x 720 window.
#pragma once

#include "engine/scene/Component.h"

namespace game {

class FullScreenOption : public eng::Component {
 public:
  static constexpr int kWindowWidth = 1280;
  static constexpr int kWindowHeight = 720;

  void update() override;

  static void describe(eng::ClassBuilder<FullScreenOption>&) {}
};

}  // namespace game
