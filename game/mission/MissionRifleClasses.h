// Registers the mission scene's set-up, rifle and shot components under the game's class names.
#pragma once

#include "engine/core/Reflect.h"

namespace game {

void register_mission_classes_rifle(eng::ClassRegistry& reg);

}  // namespace game
