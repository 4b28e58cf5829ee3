// Orbits its object round a target about the world forward axis.
#pragma once

#include "engine/scene/Component.h"

namespace game {

class rotate_around_bullet : public eng::Component {
 public:
  eng::Ref<eng::GameObject> target;
  // Degrees per second.
  float speed = 0;

  void update() override;

  static void describe(eng::ClassBuilder<rotate_around_bullet>& c);
};

}  // namespace game
