// Registers the hit receivers, the damage receivers and the bullet camera's components.
#pragma once

#include "engine/core/Reflect.h"

namespace game {

void register_mission_classes_damage(eng::ClassRegistry& reg);

}  // namespace game
