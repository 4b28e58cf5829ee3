// Registers every component class of the engine's modules under its plain name.
#pragma once

#include "engine/core/Reflect.h"

namespace eng {

void register_engine_classes(ClassRegistry& reg);

}  // namespace eng
