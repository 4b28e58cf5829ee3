/*
 * Ties the shared hit handling to the person's DamageManager and to this class's own body_shot
 * flag.
 */
#include "game/mission/shot/Hit_Body.h"

#include "engine/core/App.h"
#include "engine/scene/GameObject.h"

namespace game {

using namespace eng;

DamageReceiver* Hit_Body::damage_receiver() {
  // A wired receiver wins; otherwise the one found on RootObject is kept for later calls, and null
  // means neither exists.
  if (!damageManage && RootObject) damageManage = RootObject->get_component<DamageManager>();
  return damageManage.get();
}

void Hit_Body::set_hit_flag() { app().statics<Hit_BodyStatics>().body_shot = true; }

void Hit_Body::describe(ClassBuilder<Hit_Body>& c) {
  c.base<HitPartReceiver>()
      .field("damageManage", &Hit_Body::damageManage)
      .field("temp", static_cast<bool Hit_Body::*>(&Hit_Body::temp))
      .static_field("body_shot", &Hit_BodyStatics::body_shot);
}

}  // namespace game
