// Mission 28, the policeman at the back door: Mr. Smith and his gunman fire at him, and unless both
// are down in time he dies and the mission is lost. Once the player is spotted the two turn their
// rifles on the player, 5 health every half second.
#pragma once

#include "engine/core/App.h"
#include "engine/core/Reflect.h"
#include "engine/scene/Component.h"

namespace game {

class Level28Work : public eng::Component {
 public:
  static constexpr float kTurnDelay = 2.0f;
  static constexpr float kShotGap = 0.5f;
  static constexpr float kShotDamage = 5.0f;

  eng::Ref<eng::GameObject> White;
  eng::Ref<eng::GameObject> Black;
  float PlayerHealth = 100;
  bool DeadFlag = true;
  eng::Ref<eng::GameObject> PlayerCube;  // what they face; the object tagged "PlayerCube" when unset
  eng::Ref<eng::GameObject> Policeman;
  float PoliceManDeadTime = 0;

  void start() override;
  void update() override;

  void PoliceDie();
  // The level AI triggers call it when the player gave the position away.
  void DoAnimation();
  void DoWork();
  void DecreaseHealth();

  static void describe(eng::ClassBuilder<Level28Work>& c);
};

}  // namespace game
