/*
 * Registers nothing; the cast to void marks the parameter as unused on purpose.
 */
#include "game/characters/scripts1/level_7.h"

#include "engine/core/Reflect.h"

namespace game {

void level_7::describe(eng::ClassBuilder<level_7>& c) { (void)c; }

}  // namespace game
