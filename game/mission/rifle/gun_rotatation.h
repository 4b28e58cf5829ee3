// The gun showcase turntable: a drag turns the gun, and let go it drifts on at an easy pace.
#pragma once

#include "engine/scene/Component.h"

namespace game {

class gun_rotatation : public eng::Component {
 public:
  static constexpr float kIdleSpeed = 0.75f;

  float speed = 10;
  float rotSpeed = 0;

  void update() override;

  static void describe(eng::ClassBuilder<gun_rotatation>& c);
};

}  // namespace game
