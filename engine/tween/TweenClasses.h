// Registers the tween classes under their plain names ("RotationTween", "ScaleTween").
#pragma once

#include "engine/core/Reflect.h"

namespace eng {

void register_tween_classes(ClassRegistry& reg);

}  // namespace eng
