// A volume on the bullet's path: three bystanders chat until the bullet passes, then turn and run.
#pragma once

#include "game/mission/cameras/BulletPathTrigger.h"

namespace game {

class bullet_trigger : public BulletPathTrigger {
 public:
  void start() override;

  static void describe(eng::ClassBuilder<bullet_trigger>& c);

 protected:
  void bullet_passed() override;
};

}  // namespace game
