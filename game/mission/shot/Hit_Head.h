// The head collider of a person: a hit does triple damage and a death through it takes the
// head-shot ragdoll; the bullet camera's bullet kills it.
#pragma once

#include "game/mission/shot/DamageManager.h"
#include "game/mission/shot/HitPartReceiver.h"

namespace game {

struct Hit_HeadStatics {
  // Set by every hit through a receiver of this class; stays set until a reader clears it.
  bool head_shot = false;
};

class Hit_Head : public HitPartReceiver {
 public:
  eng::Ref<DamageManager> damageManage;

  Hit_Head() {
    Suffix = 2;
    DamageMult = 3;
  }

  static void describe(eng::ClassBuilder<Hit_Head>& c);

 protected:
  DamageReceiver* damage_receiver() override;
  void set_hit_flag() override;
  bool dies_on_bullet() const override { return true; }
};

}  // namespace game
