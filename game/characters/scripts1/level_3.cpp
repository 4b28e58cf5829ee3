/*
 * Registers three object references with the reflection builder and adds no behaviour of its own.
 */
#include "game/characters/scripts1/level_3.h"

#include "engine/core/Reflect.h"

namespace game {

void level_3::describe(eng::ClassBuilder<level_3>& c) {
  c.field("cam", &level_3::cam).field("victim", &level_3::victim).field("perpetrator", &level_3::perpetrator);
}

}  // namespace game
