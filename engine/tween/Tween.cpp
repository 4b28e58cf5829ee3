/*
 * Drives a factor between 0 and 1 and hands it to the subclass's apply. Playing or enabling only
 * marks a start as pending; the next update runs begin, which sets up the delay, and advance then
 * moves the factor by the frame time. A Once tween ends in finish, which disables the component
 * before its bindings and callbacks run.
 */
#include "engine/tween/Tween.h"

#include <cmath>

#include "engine/core/App.h"
#include "engine/ui/Bindings.h"

namespace eng {

void Tween::play_forward() { play(1); }
void Tween::play_reverse() { play(-1); }

void Tween::play(int direction) {
  direction_ = direction;
  // Set here as well as in on_enable, because a tween that is already enabled may get no on_enable
  // from the call below.
  start_pending_ = true;
  set_enabled(true);
}

void Tween::reset_to_beginning() {
  factor_ = direction_ > 0 ? 0.0f : 1.0f;
  apply(factor_);
}

void Tween::sample(float t) {
  factor_ = clamp01(t);
  apply(factor_);
}

void Tween::on_create() { check_bindings(*this, "on_finished", on_finished_targets, on_finished_calls); }

void Tween::on_enable() { start_pending_ = true; }

void Tween::on_disable() {
  playing_ = false;
  start_pending_ = false;
}

void Tween::begin() {
  // A tween that is already moving skips this block, so turning it round midway keeps its factor
  // and does not wait out the delay again.
  if (!playing_) {
    bool at_end = direction_ > 0 ? factor_ >= 1 : factor_ <= 0;
    if (at_end && style == TweenStyle::Once) factor_ = direction_ > 0 ? 0.0f : 1.0f;
    delay_left_ = delay;
  }
  playing_ = true;
}

void Tween::update() {
  if (start_pending_) {
    start_pending_ = false;
    begin();
  }
  if (!playing_) return;
  float dt = time().delta;
  if (delay_left_ > 0) {
    delay_left_ -= dt;
    if (delay_left_ > 0) return;
    // Time left over from the delay goes into movement: with 0.01 s to wait and a 0.03 s frame,
    // the tween advances by 0.02 s.
    dt = -delay_left_;
    delay_left_ = 0;
  }
  advance(dt);
}

void Tween::advance(float dt) {
  float end = direction_ > 0 ? 1.0f : 0.0f;
  if (duration <= 0) {
    factor_ = end;
    apply(factor_);
    if (style == TweenStyle::Once) finish();
    return;
  }
  float step = dt / duration;
  switch (style) {
    case TweenStyle::Once:
      factor_ += direction_ * step;
      if ((direction_ > 0 && factor_ >= 1) || (direction_ < 0 && factor_ <= 0)) {
        factor_ = end;
        apply(factor_);
        finish();
        return;
      }
      break;
    case TweenStyle::Loop:
      factor_ += direction_ * step;
      // Subtracting the floor wraps both ways: 1.2 becomes 0.2, and -0.2 becomes 0.8.
      factor_ -= std::floor(factor_);
      break;
    case TweenStyle::PingPong: {
      // Out and back is one trip of length 2; fold the position onto it.
      float u = direction_ > 0 ? factor_ : 2 - factor_;
      // Going forward at 0.9 with a step of 0.3 gives 1.2, which is factor 0.8 on the way back.
      u = std::fmod(u + step, 2.0f);
      if (u <= 1) {
        factor_ = u;
        direction_ = 1;
      } else {
        factor_ = 2 - u;
        direction_ = -1;
      }
      break;
    }
  }
  apply(factor_);
}

void Tween::finish() {
  playing_ = false;
  set_enabled(false);
  // The tween is already off, so a finished call may start it again (or the reverse).
  fire_bindings(*this, "on_finished", on_finished_targets, on_finished_calls);
  // Runs a copy, so a callback may change on_finished without disturbing this loop.
  std::vector<std::function<void()>> callbacks = on_finished;
  for (auto& fn : callbacks)
    if (fn) app().guarded(*this, "on_finished", fn);
}

void Tween::describe(ClassBuilder<Tween>& c) {
  c.field("duration", &Tween::duration)
      .field("delay", &Tween::delay)
      .field("style", &Tween::style)
      .field("on_finished_targets", &Tween::on_finished_targets)
      .field("on_finished_calls", &Tween::on_finished_calls)
      .op("play_forward", &Tween::play_forward)
      .op("play_reverse", &Tween::play_reverse);
}

}  // namespace eng
