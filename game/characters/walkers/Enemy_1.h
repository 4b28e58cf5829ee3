// A wanderer on a character controller, without navigation: every few seconds it picks a spot on
// the ground at random and either roams toward it or rests, turning to face it all the while, and
// falls when nothing is under it.
#pragma once

#include <string>
#include <vector>

#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/core/Reflect.h"
#include "engine/scene/Component.h"

namespace eng {
class CharacterController;
}

namespace game {

class Enemy_1 : public eng::Component {
 public:
  static constexpr float kGravity = -90;
  static constexpr float kTurnRate = 5;
  static constexpr float kPoseFade = 0.3f;

  float GravityMult = 1;
  float Slip = 10;
  float fallvelocity = 0;
  eng::Vec3 moveDirection;
  eng::Ref<eng::GameObject> Myself;  // its own object when left empty
  float Speed = 3;
  std::vector<std::string> footstepSound;
  eng::Vec3 targetPosition;
  int timethink = 0;  // frames until the next decision
  std::string RunPose = "RunWalk";
  std::string IdlePose = "Idle";
  int state = 0;  // 0 roams toward the target, 1 rests
  eng::Ref<eng::CharacterController> characterController;
  float DistanceToGround = 0.1f;
  bool isGrounded = false;

  void on_create() override;
  void update() override;
  bool GroundChecking();

  static void describe(eng::ClassBuilder<Enemy_1>& c);
};

}  // namespace game
