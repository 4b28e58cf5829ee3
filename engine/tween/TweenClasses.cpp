/*
 * Adds the concrete tween types to the registry; the abstract Tween is not added.
 */
#include "engine/EngineClasses.h"
#include "engine/tween/RotationTween.h"
#include "engine/tween/ScaleTween.h"

namespace eng {

void register_tween_classes(ClassRegistry& reg) {
  reg.add<RotationTween>("RotationTween");
  reg.add<ScaleTween>("ScaleTween");
}

}  // namespace eng
