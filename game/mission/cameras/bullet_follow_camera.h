// The camera that follows the bullet camera's bullet: it keeps an offset from the bullet and faces
// it; in the tutorial mission it starts closer and eases round the bullet during the flight.
#pragma once

#include "engine/scene/Component.h"

namespace game {

class bullet_follow_camera : public eng::Component {
 public:
  static constexpr eng::Vec3 kTutorialOffset{-0.75f, 0.9f, 2.3f};
  static constexpr float kEaseDelay = 0.001f;
  static constexpr float kEaseRate = 0.02f;

  // The object tagged "Bullet", looked up while unknown.
  eng::Ref<eng::GameObject> bullet;
  float xVal = 0;
  float yVal = 0;
  float zVal = 0;
  float dummy1 = 0;
  float dummy2 = 0;
  float dummy3 = 0;
  float smoothSpeed = 1;
  float off = 1.5f;

  void start() override;
  void late_update() override;

  // Starts the mission's easing of the offset (`MyFun` + mission number; only the tutorial has one).
  void MyFun();
  void MyFun1();

  static void describe(eng::ClassBuilder<bullet_follow_camera>& c);
};

}  // namespace game
