/*
 * Ties the shared hit handling to a damage_manager_2 and to a body_shot flag separate from the one
 * in Hit_Body.
 */
#include "game/mission/shot/Hit_Body1.h"

#include "engine/core/App.h"
#include "engine/scene/GameObject.h"

namespace game {

using namespace eng;

DamageReceiver* Hit_Body1::damage_receiver() {
  // While nothing is found the reference stays null, so the next call searches RootObject again.
  if (!damageManage && RootObject) damageManage = RootObject->get_component<damage_manager_2>();
  return damageManage.get();
}

void Hit_Body1::set_hit_flag() { app().statics<Hit_Body1Statics>().body_shot = true; }

void Hit_Body1::describe(ClassBuilder<Hit_Body1>& c) {
  c.base<HitPartReceiver>()
      .field("damageManage", &Hit_Body1::damageManage)
      .static_field("body_shot", &Hit_Body1Statics::body_shot);
}

}  // namespace game
