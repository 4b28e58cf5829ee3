// Registers the widget classes under their plain names ("Canvas", "Button", "Slider" ...).
#pragma once

#include "engine/core/Reflect.h"

namespace eng {

void register_ui_classes(ClassRegistry& reg);

}  // namespace eng
