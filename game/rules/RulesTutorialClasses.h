// Registers the first mission's tutorial and the base pointer of the target indicators.
#pragma once

#include "engine/core/Reflect.h"

namespace game {

void register_rules_classes_tutorial(eng::ClassRegistry& reg);

}  // namespace game
