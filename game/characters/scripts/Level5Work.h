// Mission 5, the rooftop gunmen: while one or two of them are left they turn on the player and
// fire, and the player's health drains until the player is dead.
#pragma once

#include "engine/core/App.h"
#include "engine/core/Reflect.h"
#include "engine/scene/Component.h"

namespace game {

class Level5Work : public eng::Component {
 public:
  static constexpr float kHealthPerDrain = 0.2f;
  static constexpr float kFirstMuzzleDelay = 1.0f;
  static constexpr float kMuzzleOnTime = 0.15f;
  static constexpr float kMuzzleOffTime = 1.0f;
  // Enemy guns "Enemy Gun1" … "Enemy Gun3" whose first child is the muzzle flash.
  static constexpr int kEnemyGunCount = 3;

  bool Flag = false;
  float PlayerHealth = 100;
  bool PlayerDeadFlag = true;
  bool FailFlag = false;

  void start() override;
  void update() override;

  void StartFiring1();
  void OnMuzzle1();
  void OffMuzzle1();

  static void describe(eng::ClassBuilder<Level5Work>& c);
};

}  // namespace game
