// A car that drives itself round a loop of path points on its wheel colliders: the front wheels
// steer at the next point, the rear wheels drive below the top speed and brake above it.
#pragma once

#include <vector>

#include "engine/core/App.h"
#include "engine/core/Reflect.h"
#include "engine/scene/Component.h"

namespace eng {
class WheelCollider;
}

namespace game {

class AiCarNew : public eng::Component {
 public:
  eng::Vec3 centerOfMass;  // read by nothing
  // Every object below it, at any depth and in hierarchy order, is a path point.
  eng::Ref<eng::GameObject> pathGroup;
  float maxSteer = 15;  // degrees
  // The front wheels steer, the rear wheels drive and brake.
  eng::Ref<eng::WheelCollider> wheelFL;
  eng::Ref<eng::WheelCollider> wheelFR;
  eng::Ref<eng::WheelCollider> wheelRL;
  eng::Ref<eng::WheelCollider> wheelRR;
  int currentPathObj = 0;
  float distFromPath = 20;  // a point this close counts as reached
  float maxTorque = 50;
  float currentSpeed = 50;  // the speed estimate of the last frame
  float topSpeed = 150;
  float decellarationSpeed = 10;                     // the brake torque above the top speed
  std::vector<eng::Ref<eng::GameObject>> path_objs;  // read by nothing
  std::vector<eng::Ref<eng::GameObject>> path;       // built at start from pathGroup
  int lengthPath = 0;                                // read by nothing
  eng::Vec3 steerVector;                             // read by nothing

  // The game's speed estimate from a wheel: radius × 6 × rpm × 60 / 1000, rounded half to even.
  // The factor is 6, not 2π, as the game has it; the top speed is tuned against this number.
  static float speed_estimate(float radius, float rpm);

  void start() override;
  void update() override;

  static void describe(eng::ClassBuilder<AiCarNew>& c);

 private:
  void GetPath();
  void GetSteer();
  void Move();

  // Set at start when the car has what it needs to drive; otherwise it stands where it is.
  bool ready_ = false;
};

}  // namespace game
