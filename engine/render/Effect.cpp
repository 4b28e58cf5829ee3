/*
 * Runs an effect's clock: enabling registers and restarts it, update ages it, and a finished one
 * deactivates or destroys its whole object.
 */
#include "engine/render/Effect.h"

#include <cmath>

#include "engine/core/App.h"
#include "engine/render/RenderWorld.h"
#include "engine/scene/GameObject.h"

namespace eng {

void Effect::play() {
  age_ = 0;
  playing_ = true;
}

void Effect::stop() { playing_ = false; }

// A zero or negative duration reads as finished and avoids the division.
float Effect::normalized_age() const { return duration > 0 ? clamp01(age_ / duration) : 1.0f; }

void Effect::on_enable() {
  app().system<RenderWorld>().add(*this);
  play();
}

void Effect::on_disable() {
  playing_ = false;
  if (RenderWorld* w = app().find_system<RenderWorld>()) w->remove(*this);
}

void Effect::update() {
  if (!playing_) return;
  age_ += time().delta;
  if (age_ < duration) return;
  if (loop && duration > 0) {
    // Carries the overshoot into the next round, so a long frame does not shift the rhythm: age
    // 2.3 with duration 1 becomes 0.3.
    age_ = std::fmod(age_, duration);
    return;
  }
  // Pins the age to the end; a negative duration gives 0.
  age_ = std::max(duration, 0.0f);
  playing_ = false;
  if (deactivate_when_done)
    game_object().set_active(false);
  else
    app().destroy(game_object());
}

void Effect::describe(ClassBuilder<Effect>& c) {
  c.field("kind", &Effect::kind)
      .field("color", &Effect::color)
      .field("duration", &Effect::duration)
      .field("size", &Effect::size)
      .field("loop", &Effect::loop)
      .field("deactivate_when_done", &Effect::deactivate_when_done)
      .field("layer", &Effect::layer)
      .op("play", &Effect::play)
      .op("stop", &Effect::stop);
}

}  // namespace eng
