// The mission list and the upgrade status icons.
#include "engine/core/Reflect.h"
#include "game/GameClasses.h"

namespace game {

void register_progression_classes(eng::ClassRegistry& reg) { (void)reg; }

}  // namespace game
