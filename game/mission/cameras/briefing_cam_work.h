// The briefing's flight camera: it starts at the mission's camera mark and follows the mission's
// camera target from behind and above while the briefing is read.
#pragma once

#include "engine/scene/Component.h"

namespace game {

class briefing_cam_work : public eng::Component {
 public:
  // Children of the mission's level object: where the camera starts and what it follows.
  static constexpr int kStartChild = 0;
  static constexpr int kTargetChild = 1;

  // Set: the camera keeps the target wired in the scene instead of the mission's marks.
  bool main_cam = false;
  eng::Ref<eng::GameObject> target;
  float distance = 3;
  float height = 3;
  float damping = 5;
  bool smoothRotation = true;
  bool followBehind = true;
  float rotationDamping = 10;

  void start() override;
  void late_update() override;

  static void describe(eng::ClassBuilder<briefing_cam_work>& c);

 private:
  eng::GameObject* mission_level_object() const;
};

}  // namespace game
