#include "game/rules/MyTween.h"

#include <cmath>
#include <string>

#include "engine/core/Math.h"
#include "engine/scene/GameObject.h"

namespace game {

using namespace eng;

namespace {

// One step of a critically damped spring from `current` toward `target` that reaches it in about
// `smooth_time` seconds; `velocity` carries over between steps. It never overshoots the target.
Vec3 smooth_damp(Vec3 current, Vec3 target, Vec3& velocity, float smooth_time, float dt) {
  float omega = 2.0f / smooth_time;
  float x = omega * dt;
  float decay = 1.0f / (1.0f + x + 0.48f * x * x + 0.235f * x * x * x);
  Vec3 change = current - target;
  Vec3 temp = (velocity + change * omega) * dt;
  velocity = (velocity - temp * omega) * decay;
  Vec3 out = target + (change + temp) * decay;
  if (dot(target - current, out - target) > 0) {
    out = target;
    velocity = Vec3{};
  }
  return out;
}

}  // namespace

void MyTween::start() {
  if (!from || !to) {
    log().error("MyTween on \"" + game_object().path() + "\": `from` and `to` must both be set");
    return;
  }
  game_object().set_position(
      smooth_damp(from->position(), to->position(), velocity, kSmoothTime, time().delta));
}

void MyTween::describe(ClassBuilder<MyTween>& c) {
  c.field("from", &MyTween::from).field("to", &MyTween::to).field("velocity", &MyTween::velocity);
}

}  // namespace game
