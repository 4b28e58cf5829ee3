/*
 * Moves an object once, when it starts, by a single smooth_damp step between two reference
 * objects.
 */
#include "game/rules/MyTween.h"

#include <cmath>
#include <string>

#include "engine/core/Math.h"
#include "engine/scene/GameObject.h"

namespace game {

using namespace eng;

void MyTween::start() {
  if (!from || !to) {
    log().error("MyTween on \"" + game_object().path() + "\": `from` and `to` must both be set");
    return;
  }
  // The step depends on the delta of the starting frame, so the resulting position is not a fixed
  // distance from `from`.
  game_object().set_position(
      smooth_damp(from->position(), to->position(), velocity, kSmoothTime, time().delta));
}

void MyTween::describe(ClassBuilder<MyTween>& c) {
  c.field("from", &MyTween::from).field("to", &MyTween::to).field("velocity", &MyTween::velocity);
}

}  // namespace game
