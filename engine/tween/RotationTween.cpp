/*
 * Supplies the rotation step of a tween: Tween works out the factor, and apply overwrites the
 * local rotation.
 */
#include "engine/tween/RotationTween.h"

#include "engine/scene/GameObject.h"

namespace eng {

void RotationTween::apply(float t) { game_object().set_local_rotation(Quat::euler(lerp(from, to, t))); }

void RotationTween::describe(ClassBuilder<RotationTween>& c) {
  c.base<Tween>();
  c.field("from", &RotationTween::from).field("to", &RotationTween::to);
}

}  // namespace eng
