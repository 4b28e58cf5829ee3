/*
 * Advances a stored deadline by one frame period per call, 20 ms at 50 fps.
 */
#include "app/window/FramePacer.h"

namespace app {

FramePacer::Clock::time_point FramePacer::next_start(int fps, Clock::time_point now) {
  if (fps <= 0) {
    // The next paced call starts a new beat from its own `now`.
    running_ = false;
    return now;
  }
  auto period = std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(1.0 / fps));
  if (!running_) {
    deadline_ = now;
    running_ = true;
  }
  deadline_ += period;
  if (deadline_ < now) deadline_ = now;
  return deadline_;
}

}  // namespace app
