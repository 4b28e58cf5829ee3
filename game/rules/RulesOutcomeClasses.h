// Registers the classes of the mission rule set and the mission outcome under their game names.
#pragma once

#include "engine/core/Reflect.h"

namespace game {

void register_rules_classes_outcome(eng::ClassRegistry& reg);

}  // namespace game
