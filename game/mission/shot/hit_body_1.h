// A body collider of a character with the other twin damage receiver; only kit bullets hurt it.
#pragma once

#include "game/mission/shot/HitPartReceiver.h"
#include "game/mission/shot/damage_manager_1.h"

namespace game {

struct hit_body_1Statics {
  // Set by every hit through a receiver of this class; stays set until a reader clears it.
  bool body_shot = false;
};

class hit_body_1 : public HitPartReceiver {
 public:
  eng::Ref<damage_manager_1> damageManage;

  hit_body_1() {
    Suffix = 0;
    DamageMult = 1;
  }

  static void describe(eng::ClassBuilder<hit_body_1>& c);

 protected:
  DamageReceiver* damage_receiver() override;
  void set_hit_flag() override;
  bool dies_on_bullet() const override { return false; }
};

}  // namespace game
