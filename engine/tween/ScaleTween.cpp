/*
 * Supplies the scale step of a tween: Tween works out the factor, and apply overwrites the local
 * scale.
 */
#include "engine/tween/ScaleTween.h"

#include "engine/scene/GameObject.h"

namespace eng {

void ScaleTween::apply(float t) { game_object().set_local_scale(lerp(from, to, t)); }

void ScaleTween::describe(ClassBuilder<ScaleTween>& c) {
  c.base<Tween>();
  c.field("from", &ScaleTween::from).field("to", &ScaleTween::to);
}

}  // namespace eng
