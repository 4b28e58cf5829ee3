/*
 * Links a body collider to the damage_manager_1 on its root object and raises a shared flag on
 * hits.
 */
#include "game/mission/shot/hit_body_1.h"

#include "engine/core/App.h"
#include "engine/scene/GameObject.h"

namespace game {

using namespace eng;

DamageReceiver* hit_body_1::damage_receiver() {
  // Looked up on first need and then kept; without a RootObject an unset reference stays null.
  if (!damageManage && RootObject) damageManage = RootObject->get_component<damage_manager_1>();
  return damageManage.get();
}

void hit_body_1::set_hit_flag() { app().statics<hit_body_1Statics>().body_shot = true; }

void hit_body_1::describe(ClassBuilder<hit_body_1>& c) {
  c.base<HitPartReceiver>()
      .field("damageManage", &hit_body_1::damageManage)
      .static_field("body_shot", &hit_body_1Statics::body_shot);
}

}  // namespace game
