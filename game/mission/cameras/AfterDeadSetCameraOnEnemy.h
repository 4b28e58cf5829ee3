// After the decisive kill of a group mission's last enemy the following camera lets go of the
// bullet and drifts back and up over the scene.
#pragma once

#include "engine/scene/Component.h"

namespace game {

class AfterDeadSetCameraOnEnemy : public eng::Component {
 public:
  static constexpr float kDriftRate = 0.1f;
  // The drift of each axis grows by its step until it passes its limit.
  static constexpr eng::Vec3 kDriftStep{0.1f, 0.075f, 0.75f};
  static constexpr eng::Vec3 kDriftLimit{-3.0f, -2.0f, -6.0f};
  // Outcome code of a decisive kill granted by the group rules.
  static constexpr int kGroupKill = 4;

  bool DeadFlag = true;
  float DummyX = 0;
  float DummyY = 0;
  float DummyZ = 0;
  eng::Vec3 temp;

  void update() override;

  // One drift step, every 0.1 s.
  void Drift();

  static void describe(eng::ClassBuilder<AfterDeadSetCameraOnEnemy>& c);
};

}  // namespace game
