// The level-2 volume on the bullet's path: as the bullet passes, the bystanders' goal switches and
// they run to it at speed 4.
#pragma once

#include "game/mission/cameras/BulletPathTrigger.h"

namespace game {

class bullet_trigger_level2 : public BulletPathTrigger {
 public:
  static constexpr float kRunSpeed = 4.0f;

  eng::Ref<eng::GameObject> goal_1_1;
  eng::Ref<eng::GameObject> goal_1_2;

  void start() override;

  static void describe(eng::ClassBuilder<bullet_trigger_level2>& c);

 protected:
  void bullet_passed() override;
};

}  // namespace game
