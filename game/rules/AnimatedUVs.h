// Scrolls the main texture of its object's material sideways with the game clock (moving water,
// signs and belts in the mission scenes).
#pragma once

#include "engine/scene/Component.h"

namespace game {

class AnimatedUVs : public eng::Component {
 public:
  float scrollSpeed = 0.5f;
  // The offset of the material's "_MainTex" texture, for the front ends that draw textures.
  eng::Vec2 main_tex_offset;

  void update() override;

  static void describe(eng::ClassBuilder<AnimatedUVs>& c);
};

}  // namespace game
