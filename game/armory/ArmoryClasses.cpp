// The rifles of the menu: gun selection, part upgrades and their cues.
#include "engine/core/Reflect.h"
#include "game/GameClasses.h"

namespace game {

void register_armory_classes(eng::ClassRegistry& reg) { (void)reg; }

}  // namespace game
