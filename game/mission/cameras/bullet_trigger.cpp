/*
 * Applies the same two reactions to anim1, anim2 and anim3: talking from the start, then running
 * once bullet_passed is called.
 */
#include "game/mission/cameras/bullet_trigger.h"

#include "engine/anim/Animator.h"

namespace game {

using namespace eng;

void bullet_trigger::start() {
  talk(anim1);
  talk(anim2);
  talk(anim3);
}

void bullet_trigger::bullet_passed() {
  turn_and_run(anim1);
  turn_and_run(anim2);
  turn_and_run(anim3);
}

void bullet_trigger::describe(ClassBuilder<bullet_trigger>& c) { describe_bystanders(c, 3); }

}  // namespace game
