// Registers every component class of the game under the game's own class names.
#pragma once

#include "engine/core/Reflect.h"

namespace game {

void register_game_classes(eng::ClassRegistry& reg);

}  // namespace game
