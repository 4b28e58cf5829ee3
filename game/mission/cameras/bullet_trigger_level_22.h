// The level-22 volume on the bullet's path: one bystander chats, and all three turn and run as the
// bullet passes.
#pragma once

#include "game/mission/cameras/BulletPathTrigger.h"

namespace game {

class bullet_trigger_level_22 : public BulletPathTrigger {
 public:
  void start() override;

  static void describe(eng::ClassBuilder<bullet_trigger_level_22>& c);

 protected:
  void bullet_passed() override;
};

}  // namespace game
