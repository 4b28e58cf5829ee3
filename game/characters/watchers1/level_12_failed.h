// The bomb the bomber carries: a bullet that hits it sets it off, and the mission is lost. Like
// every hit-part receiver it first hands the bullet's damage to the bomber.
#pragma once

#include "engine/core/App.h"
#include "game/mission/shot/DamageManager.h"
#include "game/mission/shot/HitPartReceiver.h"

namespace game {

struct level_12_failedStatics {
  // The bomb was hit: the bomber's death no longer wins the mission.
  bool hit_bomb = false;
};

class level_12_failed : public HitPartReceiver {
 public:
  // The damage receiver of the receiver's root object, taken before the first frame if empty.
  eng::Ref<DamageManager> damageManage;

  level_12_failed() {
    Suffix = 0;
    DamageMult = 1;
  }

  static level_12_failedStatics& statics(eng::App& app) { return app.statics<level_12_failedStatics>(); }

  void start() override;
  void OnHit(const eng::RaycastHit& hit, KitProjectile& bullet) override;

  static void describe(eng::ClassBuilder<level_12_failed>& c);

 protected:
  DamageReceiver* damage_receiver() override;
  void set_hit_flag() override {}
  // The bullet camera's bullet kills the bomber through his body, never through the bomb.
  bool dies_on_bullet() const override { return false; }
};

}  // namespace game
