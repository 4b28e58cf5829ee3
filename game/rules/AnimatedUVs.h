// Scrolls the main texture of its object's material sideways with the game clock (moving water,
// signs and belts in the mission scenes).
#pragma once

#include "engine/core/App.h"

namespace game {

class AnimatedUVs : public eng::Component {
 public:
  float scrollSpeed = 0.5f;

  void update() override;

  static void describe(eng::ClassBuilder<AnimatedUVs>& c);
};

}  // namespace game
