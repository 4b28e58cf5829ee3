// Registers the target-indicator classes under their plain names ("IndicatorMarker").
#pragma once

#include "engine/core/Reflect.h"

namespace eng {

void register_indicator_classes(ClassRegistry& reg);

}  // namespace eng
