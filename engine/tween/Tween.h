// A timed change of one property of its object from `from` to `to` on the game clock. Enabling the
// component plays it in its current direction (a tween already at that end starts over);
// play_forward and play_reverse turn it round from wherever it is. A tween that plays once
// switches itself off at the end and calls its finished bindings; loop and ping-pong run until
// disabled.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/scene/Component.h"

namespace eng {

enum class TweenStyle { Once, Loop, PingPong };

class Tween : public Component {
 public:
  float duration = 1;  // seconds of game time from one end to the other
  float delay = 0;     // seconds of game time before it moves, each time it starts from rest
  TweenStyle style = TweenStyle::Once;
  std::vector<Ref<GameObject>> on_finished_targets;
  std::vector<std::string> on_finished_calls;
  std::vector<std::function<void()>> on_finished;

  void play_forward();
  void play_reverse();
  bool is_playing() const { return enabled() && (playing_ || start_pending_); }
  bool playing_forward() const { return direction_ > 0; }
  // 0 at `from`, 1 at `to`.
  float factor() const { return factor_; }
  // Puts the object at the start of the current direction at once.
  void reset_to_beginning();
  // Puts the object at `t` (0 = from, 1 = to) at once, without playing.
  void sample(float t);

  void on_create() override;
  void on_enable() override;
  void on_disable() override;
  void update() override;

  static void describe(ClassBuilder<Tween>& c);

 protected:
  virtual void apply(float t) = 0;

 private:
  void play(int direction);
  void begin();
  void advance(float dt);
  void finish();

  float factor_ = 0;
  int direction_ = 1;
  bool playing_ = false;
  bool start_pending_ = false;
  float delay_left_ = 0;
};

}  // namespace eng
