/*
 * Holds two people's agents disabled from the start and releases them by two independent routes,
 * StartRun and bullet_passed. Neither cancels the other: if the bullet passes in the first five
 * seconds, StartRun still turns anim2 again when its wait ends.
 */
#include "game/mission/cameras/bullet_trigger_level3.h"

#include "engine/anim/Animator.h"
#include "engine/core/Object.h"
#include "engine/scene/GameObject.h"

namespace game {

using namespace eng;

void bullet_trigger_level3::start() {
  if (player) player->set_active(false);
  set_agent_enabled(anim1, false);
  set_agent_enabled(anim2, false);
  start_sequence("StartRun");
}

Sequence bullet_trigger_level3::StartRun() {
  co_await wait(kFirstWait);
  set_agent_enabled(anim2, true);
  turn_and_run(anim2);
  set_agent_speed(anim1, kTimedRunSpeed);
  co_await wait(kSecondWait);
  // Eight seconds after the start, 5 + 3, whether or not the bullet has passed.
  if (player) player->set_active(true);
  if (cam) cam->set_active(false);
}

void bullet_trigger_level3::bullet_passed() {
  // start disabled both agents, so they are enabled before being sent off.
  set_agent_enabled(anim1, true);
  set_agent_enabled(anim2, true);
  for (const Ref<Animator>* anim : {&anim1, &anim2}) {
    turn_and_run(*anim);
    set_agent_speed(*anim, kBulletRunSpeed);
  }
}

void bullet_trigger_level3::describe(ClassBuilder<bullet_trigger_level3>& c) {
  describe_bystanders(c, 2);
  c.field("player", &bullet_trigger_level3::player)
      .field("cam", &bullet_trigger_level3::cam)
      .op("StartRun", &bullet_trigger_level3::StartRun);
}

}  // namespace game
