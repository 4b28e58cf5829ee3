// The tracer of an ordinary shot: it flies straight ahead for 2.5 seconds and ends in the first
// object named "Trigger" it enters.
#pragma once

#include "engine/scene/Component.h"

namespace game {

class MoveBullet : public eng::Component {
 public:
  static constexpr float kLifetime = 2.5f;
  static constexpr float kSpeed = 15.0f;

  void on_create() override;
  void update() override;
  void on_trigger_enter(eng::Collider& other) override;

  static void describe(eng::ClassBuilder<MoveBullet>& c);
};

}  // namespace game
