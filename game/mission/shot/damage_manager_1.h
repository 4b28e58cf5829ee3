// A twin of the person's damage receiver: the same hit points and ragdoll, but the dead body lies
// only 15 seconds and the living character vanishes at once.
#pragma once

#include "game/mission/shot/DamageReceiver.h"

namespace game {

class damage_manager_1 : public DamageReceiver {
 public:
  static constexpr float kDeadBodyLifetime = 15.0f;
  static constexpr float kRemoveDelay = 1.0f;

  static void describe(eng::ClassBuilder<damage_manager_1>& c);

 protected:
  float dead_body_lifetime() const override { return kDeadBodyLifetime; }
  void remove_character() override;
};

}  // namespace game
