/*
 * Adds Animator and Animation to the caller's registry, each under its class name.
 */
#include "engine/EngineClasses.h"
#include "engine/anim/Animation.h"
#include "engine/anim/Animator.h"
#include "engine/core/App.h"

namespace eng {

void register_anim_classes(ClassRegistry& reg) {
  reg.add<Animator>("Animator");
  reg.add<Animation>("Animation");
}

}  // namespace eng
