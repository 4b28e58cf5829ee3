// The bomber's body: a bullet that hits him there deals three times its damage and wins the
// mission; the bullet camera's bullet kills him through it.
#pragma once

#include "game/mission/shot/DamageManager.h"
#include "game/mission/shot/HitPartReceiver.h"

namespace game {

class level_12_failed1 : public HitPartReceiver {
 public:
  // The damage receiver of the receiver's root object, taken before the first frame if empty.
  eng::Ref<DamageManager> damageManage;

  level_12_failed1() {
    Suffix = 2;
    DamageMult = 3;
  }

  void OnHit(const eng::RaycastHit& hit, KitProjectile& bullet) override;

  static void describe(eng::ClassBuilder<level_12_failed1>& c);

 protected:
  DamageReceiver* damage_receiver() override;
  void set_hit_flag() override {}
  bool dies_on_bullet() const override { return true; }
};

}  // namespace game
