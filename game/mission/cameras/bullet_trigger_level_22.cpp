/*
 * Gives a talking start to anim2 alone; anim1 and anim3 keep their scene state until bullet_passed
 * sends the three running.
 */
#include "game/mission/cameras/bullet_trigger_level_22.h"

#include "engine/anim/Animator.h"

namespace game {

using namespace eng;

void bullet_trigger_level_22::start() { talk(anim2); }

void bullet_trigger_level_22::bullet_passed() {
  turn_and_run(anim1);
  turn_and_run(anim2);
  turn_and_run(anim3);
}

void bullet_trigger_level_22::describe(ClassBuilder<bullet_trigger_level_22>& c) {
  describe_bystanders(c, 3);
}

}  // namespace game
