// The damage receiver on every shootable person: the shot lowers its hit points, and the first frame
// they are at or below 0 the person is replaced by a ragdoll copy posed exactly like it.
#pragma once

#include "game/mission/shot/DamageReceiver.h"

namespace game {

class DamageManager : public DamageReceiver {
 public:
  static constexpr float kDeadBodyLifetime = 200.0f;
  static constexpr float kRemoveDelay = 0.001f;

  bool flag = false;

  void start() override;

  static void describe(eng::ClassBuilder<DamageManager>& c);

 protected:
  float dead_body_lifetime() const override { return kDeadBodyLifetime; }
  void remove_character() override;
};

}  // namespace game
