// Registers the render module's components under their plain names.
#pragma once

#include "engine/core/Reflect.h"

namespace eng {

void register_render_classes(ClassRegistry& reg);

}  // namespace eng
