// A guard's bullet in the timed stages: it flies straight on from where it was fired and, entering
// the player, takes its damage off the player's health, which the stage's play controller is told.
#pragma once

#include "engine/core/Reflect.h"
#include "engine/scene/Component.h"

namespace eng {
class Collider;
}

namespace game {

class GuardBullet : public eng::Component {
 public:
  float speed = 60;    // units per second
  float lifetime = 3;  // seconds before a miss is gone
  float damage = 10;

  void on_create() override;
  void update() override;
  void on_trigger_enter(eng::Collider& other) override;

  static void describe(eng::ClassBuilder<GuardBullet>& c);
};

}  // namespace game
