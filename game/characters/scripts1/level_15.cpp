/*
 * Sets one animator flag on each of two figures at start; an unset animator is skipped and the
 * other still takes its pose.
 */
#include "game/characters/scripts1/level_15.h"

#include "engine/anim/Animator.h"
#include "engine/core/Reflect.h"

namespace game {

void level_15::start() {
  if (animvictim) animvictim->set_bool("pray", true);
  if (animvillian) animvillian->set_bool("aim", true);
}

void level_15::describe(eng::ClassBuilder<level_15>& c) {
  c.field("animvictim", &level_15::animvictim).field("animvillian", &level_15::animvillian);
}

}  // namespace game
