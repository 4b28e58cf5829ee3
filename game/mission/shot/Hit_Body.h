// The body collider of a person: a hit lowers its hit points, and the bullet camera's bullet
// kills it.
#pragma once

#include "game/mission/shot/DamageManager.h"
#include "game/mission/shot/HitPartReceiver.h"

namespace game {

struct Hit_BodyStatics {
  // Set by every hit through a receiver of this class; stays set until a reader clears it.
  bool body_shot = false;
};

class Hit_Body : public HitPartReceiver {
 public:
  eng::Ref<DamageManager> damageManage;

  Hit_Body() {
    Suffix = 0;
    DamageMult = 1;
  }

  static void describe(eng::ClassBuilder<Hit_Body>& c);

 protected:
  DamageReceiver* damage_receiver() override;
  void set_hit_flag() override;
  bool dies_on_bullet() const override { return true; }
};

}  // namespace game
