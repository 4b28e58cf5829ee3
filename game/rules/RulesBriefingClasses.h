// Registers the mission briefing.
#pragma once

#include "engine/core/Reflect.h"

namespace game {

void register_rules_classes_briefing(eng::ClassRegistry& reg);

}  // namespace game
