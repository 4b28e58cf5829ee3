/*
 * Switches between two goal objects: start leaves goal_1_2 active, and bullet_passed changes over
 * to goal_1_1. The change comes before the loop, so the new goal is in place when the three
 * bystanders are turned and given their running speed.
 */
#include "game/mission/cameras/bullet_trigger_level2.h"

#include "engine/anim/Animator.h"
#include "engine/core/Object.h"
#include "engine/scene/GameObject.h"

namespace game {

using namespace eng;

void bullet_trigger_level2::start() {
  if (goal_1_1) goal_1_1->set_active(false);
  if (goal_1_2) goal_1_2->set_active(true);
}

void bullet_trigger_level2::bullet_passed() {
  if (goal_1_1) goal_1_1->set_active(true);
  if (goal_1_2) goal_1_2->set_active(false);
  for (const Ref<Animator>* anim : {&anim1, &anim2, &anim3}) {
    turn_and_run(*anim);
    set_agent_speed(*anim, kRunSpeed);
  }
}

void bullet_trigger_level2::describe(ClassBuilder<bullet_trigger_level2>& c) {
  describe_bystanders(c, 3);
  c.field("goal_1_1", &bullet_trigger_level2::goal_1_1).field("goal_1_2", &bullet_trigger_level2::goal_1_2);
}

}  // namespace game
