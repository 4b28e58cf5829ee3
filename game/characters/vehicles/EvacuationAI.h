// A person led by its navigation agent who turns smoothly toward where it is walking instead of
// snapping round with the agent.
#pragma once

#include "engine/core/App.h"
#include "engine/core/Reflect.h"
#include "engine/scene/Component.h"

namespace eng {
class Animator;
class NavAgent;
}  // namespace eng

namespace game {

class EvacuationAI : public eng::Component {
 public:
  // Slower than this (units per second) it keeps the way it faces.
  static constexpr float kTurnMinSpeed = 0.1f;
  // The share of the remaining turn closed each second, as the rate of an exponential ease.
  static constexpr float kTurnRate = 4.0f;

  float delay = 0;                   // read by nothing
  eng::Ref<eng::Animator> animator;  // taken at creation; read by nothing else
  eng::Ref<eng::NavAgent> agent;     // taken at creation

  // One frame of the turn of `obj` toward `velocity`: the rotation eases from where it is toward
  // looking along the velocity, closing the remaining turn at kTurnRate per second.
  static void turn_toward(eng::GameObject& obj, eng::Vec3 velocity, float dt);

  void on_create() override;
  void update() override;

  static void describe(eng::ClassBuilder<EvacuationAI>& c);
};

}  // namespace game
