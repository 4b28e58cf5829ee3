// The level-3 volume on the bullet's path: two people held at the start break into a run, either
// on a timer while the mission's opening plays or when the bullet passes.
#pragma once

#include "game/mission/cameras/BulletPathTrigger.h"

namespace game {

class bullet_trigger_level3 : public BulletPathTrigger {
 public:
  static constexpr float kFirstWait = 5.0f;
  static constexpr float kSecondWait = 3.0f;
  static constexpr float kTimedRunSpeed = 4.0f;
  static constexpr float kBulletRunSpeed = 3.0f;

  eng::Ref<eng::GameObject> player;
  eng::Ref<eng::GameObject> cam;

  void start() override;

  // The opening: anim2 sets off after 5 s, the player's view returns 3 s later.
  eng::Sequence StartRun();

  static void describe(eng::ClassBuilder<bullet_trigger_level3>& c);

 protected:
  void bullet_passed() override;
};

}  // namespace game
