/*
 * Describes a component without fields, so the builder is left unused.
 */
#include "game/characters/scripts1/level_4.h"

#include "engine/core/Reflect.h"

namespace game {

void level_4::describe(eng::ClassBuilder<level_4>& c) { (void)c; }

}  // namespace game
