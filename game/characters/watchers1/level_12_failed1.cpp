/*
 * Writes a win whenever a bullet hits this part, once the base class has handled the hit. The win
 * does not depend on how much damage was done.
 */
#include "game/characters/watchers1/level_12_failed1.h"

#include "engine/core/Reflect.h"
#include "engine/scene/GameObject.h"
#include "game/characters/watchers1/FirstGenerationWatcher.h"

namespace game {

using namespace eng;

DamageReceiver* level_12_failed1::damage_receiver() {
  // Searched for only while the reference is empty, so a manager wired in beforehand is kept.
  if (!damageManage) damageManage = game_object().root()->get_component<DamageManager>();
  return damageManage.get();
}

void level_12_failed1::OnHit(const RaycastHit& hit, KitProjectile& bullet) {
  HitPartReceiver::OnHit(hit, bullet);
  FirstGenerationWatcher::write_result(app(), true);
}

void level_12_failed1::describe(ClassBuilder<level_12_failed1>& c) {
  c.base<HitPartReceiver>().field("damageManage", &level_12_failed1::damageManage);
}

}  // namespace game
