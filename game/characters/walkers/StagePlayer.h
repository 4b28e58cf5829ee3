// The player's health in the timed stages: the guards' bullets take it down, and the stage's play
// controller hears of every hit (at 0 the stage is lost).
#pragma once

#include "engine/core/Object.h"
#include "engine/core/Reflect.h"
#include "engine/scene/Component.h"

namespace game {

class GamePlay;

class StagePlayer : public eng::Component {
 public:
  float health = 100;
  eng::Ref<GamePlay> game;  // the stage's play controller, found before the first frame

  void start() override;

  // Takes `amount` off (never below 0) and tells the stage's play controller.
  void take_damage(float amount);

  static void describe(eng::ClassBuilder<StagePlayer>& c);
};

}  // namespace game
