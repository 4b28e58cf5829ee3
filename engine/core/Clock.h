// The game clock (scaled, may stand still), the real clock and the fixed step.
#pragma once

#include <cstdint>

namespace eng {

struct Clock {
  static constexpr double kFixedStep = 0.02;
  static constexpr double kMaxFrameTime = 1.0 / 3.0;

  double time = 0;           // game clock, seconds
  double real_time = 0;      // real clock since the App started
  float delta = 0;           // game time of this frame (the fixed step inside fixed updates)
  float unscaled_delta = 0;  // real time of this frame
  float time_scale = 1;      // 0 stops the game clock
  double fixed_time = 0;     // game time of the last fixed step
  int64_t frame_count = 0;
  bool in_fixed_step = false;
  float fixed_delta() const { return static_cast<float>(kFixedStep); }
};

}  // namespace eng
