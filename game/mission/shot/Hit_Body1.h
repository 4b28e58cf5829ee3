// A body collider of a character with the short-lived twin damage receiver; only kit bullets
// hurt it.
#pragma once

#include "game/mission/shot/HitPartReceiver.h"
#include "game/mission/shot/damage_manager_2.h"

namespace game {

struct Hit_Body1Statics {
  // Set by every hit through a receiver of this class; stays set until a reader clears it.
  bool body_shot = false;
};

class Hit_Body1 : public HitPartReceiver {
 public:
  eng::Ref<damage_manager_2> damageManage;

  Hit_Body1() {
    Suffix = 0;
    DamageMult = 1;
  }

  static void describe(eng::ClassBuilder<Hit_Body1>& c);

 protected:
  DamageReceiver* damage_receiver() override;
  void set_hit_flag() override;
  bool dies_on_bullet() const override { return false; }
};

}  // namespace game
