// Registers the animation module's components under their plain names.
#pragma once

#include "engine/core/Reflect.h"

namespace eng {

void register_anim_classes(ClassRegistry& reg);

}  // namespace eng
