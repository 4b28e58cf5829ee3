// Registers the typewriter panels of the mission list and briefing screens.
#pragma once

#include "engine/core/Reflect.h"

namespace game {

void register_rules_classes_typewriter(eng::ClassRegistry& reg);

}  // namespace game
