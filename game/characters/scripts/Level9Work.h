// Mission 9, the two gunmen: once only one of them is left he arms himself and fires on the
// player, whose health drains every frame while the rifle is live, until the player is dead.
#pragma once

#include "engine/core/App.h"
#include "engine/core/Reflect.h"
#include "engine/scene/Component.h"

namespace game {

class Level9Work : public eng::Component {
 public:
  static constexpr float kHealthPerDrain = 0.2f;
  static constexpr float kFirstMuzzleDelay = 1.0f;
  static constexpr float kMuzzleOnTime = 0.15f;
  static constexpr float kMuzzleOffTime = 1.0f;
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

  static void describe(eng::ClassBuilder<Level9Work>& c);
};

}  // namespace game
