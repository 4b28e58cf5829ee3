// Registers the navigation module's components under their plain names.
#pragma once

#include "engine/core/Reflect.h"

namespace eng {

void register_nav_classes(ClassRegistry& reg);

}  // namespace eng
