/*
 * Writes a failure whenever a bullet hits this part, after the base class has handled the hit. It
 * writes the key directly, without the one-result guard of the per-frame watchers.
 */
#include "game/characters/watchers1/level_12_failed.h"

#include "engine/core/Reflect.h"
#include "engine/scene/GameObject.h"
#include "game/characters/watchers1/FirstGenerationWatcher.h"

namespace game {

using namespace eng;

DamageReceiver* level_12_failed::damage_receiver() {
  // Filled on first need and then kept; if the root has no manager, the next call looks again.
  if (!damageManage) damageManage = game_object().root()->get_component<DamageManager>();
  return damageManage.get();
}

void level_12_failed::start() {
  // The flag lives in the app's statics, not in this object, so a hit from an earlier start must
  // be cleared.
  statics(app()).hit_bomb = false;
  HitPartReceiver::start();
}

void level_12_failed::OnHit(const RaycastHit& hit, KitProjectile& bullet) {
  HitPartReceiver::OnHit(hit, bullet);
  statics(app()).hit_bomb = true;
  FirstGenerationWatcher::write_result(app(), false);
}

void level_12_failed::describe(ClassBuilder<level_12_failed>& c) {
  c.base<HitPartReceiver>()
      .field("damageManage", &level_12_failed::damageManage)
      .static_field("hit_bomb", &level_12_failedStatics::hit_bomb);
}

}  // namespace game
