#include "game/GameClasses.h"

namespace game {

void register_game_classes(eng::ClassRegistry& reg) { (void)reg; }

}  // namespace game
