// Registers the touch-controls classes under their plain names ("LookPad", "FireControl" ...).
#pragma once

#include "engine/core/Reflect.h"

namespace eng {

void register_touch_classes(ClassRegistry& reg);

}  // namespace eng
