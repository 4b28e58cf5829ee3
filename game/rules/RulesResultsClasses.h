// Registers the classes of the result screens and the pause menus under their game names.
#pragma once

#include "engine/core/Reflect.h"

namespace game {

void register_rules_classes_results(eng::ClassRegistry& reg);

}  // namespace game
