// A helicopter that settles where it touches down: its body stops turning and stays put, and its
// rotors slow to an idle.
#pragma once

#include "engine/core/App.h"
#include "engine/core/Reflect.h"
#include "engine/scene/Component.h"

namespace game {

class HelicopterStopRotataion : public eng::Component {
 public:
  // The rotors' spin once the helicopter has touched down, degrees per frame.
  static constexpr float kIdleRotorSpeed = 0.5f;

  void on_collision_enter(const eng::Collision& collision) override;

  static void describe(eng::ClassBuilder<HelicopterStopRotataion>& c);
};

}  // namespace game
