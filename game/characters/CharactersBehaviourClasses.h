// Registers the behaviour component every scripted person and car of a mission carries.
#pragma once

#include "engine/core/Reflect.h"

namespace game {

void register_characters_classes_behaviour(eng::ClassRegistry& reg);

}  // namespace game
