/*
 * Registers Level29Work as its base and adds no behaviour of its own.
 */
#include "game/characters/scripts/Level43Work.h"

#include "engine/core/Reflect.h"

namespace game {

void Level43Work::describe(eng::ClassBuilder<Level43Work>& c) { c.base<Level29Work>(); }

}  // namespace game
