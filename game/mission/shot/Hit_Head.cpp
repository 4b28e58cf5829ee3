/*
 * Ties the shared hit handling to the person's DamageManager and to the head_shot flag; Suffix 2
 * equals kHeadShotBody, which earns the fivefold score.
 */
#include "game/mission/shot/Hit_Head.h"

#include "engine/core/App.h"
#include "engine/scene/GameObject.h"

namespace game {

using namespace eng;

DamageReceiver* Hit_Head::damage_receiver() {
  if (!damageManage && RootObject) damageManage = RootObject->get_component<DamageManager>();
  return damageManage.get();
}

void Hit_Head::set_hit_flag() { app().statics<Hit_HeadStatics>().head_shot = true; }

void Hit_Head::describe(ClassBuilder<Hit_Head>& c) {
  // temp is inherited, so its member pointer has the base class's type; the cast makes it one of
  // Hit_Head.
  c.base<HitPartReceiver>()
      .field("damageManage", &Hit_Head::damageManage)
      .field("temp", static_cast<bool Hit_Head::*>(&Hit_Head::temp))
      .static_field("head_shot", &Hit_HeadStatics::head_shot);
}

}  // namespace game
