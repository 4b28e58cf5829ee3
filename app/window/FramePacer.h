// Keeps a live game at the frame rate it asks for when the display does not hold it there (no
// vsync, or a display faster than the game's per-frame easing was tuned for).
#pragma once

#include <chrono>

namespace app {

class FramePacer {
 public:
  using Clock = std::chrono::steady_clock;

  // Called as a frame ends at `now`: when the next frame should start. Frames keep a steady beat
  // from the first one; a frame that ran late starts the beat again from its end instead of
  // hurrying the following ones. `fps` of 0 or less: no pacing, the next frame starts at `now`.
  Clock::time_point next_start(int fps, Clock::time_point now);

 private:
  Clock::time_point deadline_{};
  bool running_ = false;
};

}  // namespace app
