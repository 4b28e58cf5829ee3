// Registers the level AI triggers: the per-mission reactions to a give-away shot.
#pragma once

#include "engine/core/Reflect.h"

namespace game {

void register_characters_classes_levelai(eng::ClassRegistry& reg);

}  // namespace game
