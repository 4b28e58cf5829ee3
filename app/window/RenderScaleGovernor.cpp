#include "app/window/RenderScaleGovernor.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>

namespace app {

namespace {

// Over budget: a window's slow frames (its 80th percentile) run past the period by more than a
// display's jitter.
constexpr double kOver = 1.03;
// Room for a step up: the slow frames, grown with the pixels, would still end this far in.
constexpr double kRoom = 0.85;

}  // namespace

bool parse_render_scale(std::string_view text, float& scale) {
  if (text == "auto") {
    scale = 0;
    return true;
  }
  std::string s(text);
  if (s.empty()) return false;
  char* end = nullptr;
  float v = std::strtof(s.c_str(), &end);
  if (end != s.c_str() + s.size() || !std::isfinite(v) || v < 0.5f || v > 1.0f) return false;
  scale = v;
  return true;
}

std::string format_render_scale(float scale) {
  if (scale <= 0) return "auto";
  char buf[32];
  std::snprintf(buf, sizeof buf, "%g", static_cast<double>(scale));
  return buf;
}

float RenderScaleGovernor::add_frame(double ms, int fps) {
  frames_.push_back(ms);
  if (static_cast<int>(frames_.size()) < kWindow) return scale();
  std::sort(frames_.begin(), frames_.end());
  double slow = frames_[frames_.size() * 4 / 5];
  frames_.clear();
  const double period = 1000.0 / (fps > 0 ? fps : 60);
  const int top = static_cast<int>(kSteps.size()) - 1;
  if (slow > period * kOver) {
    // A failed try waits twice as long before the next one.
    if (trying_) wait_ = std::min(wait_ * 2, kMaxWait);
    trying_ = false;
    calm_windows_ = 0;
    step_ = std::max(step_ - 1, 0);
    return scale();
  }
  trying_ = false;
  if (step_ == top) return scale();
  ++calm_windows_;
  // Most of a frame's cost is its pixels: the slow frames at the next step up.
  double grow =
      static_cast<double>(kSteps[static_cast<size_t>(step_ + 1)]) / kSteps[static_cast<size_t>(step_)];
  if (slow * grow * grow < period * kRoom) {
    ++step_;
    calm_windows_ = 0;
  } else if (calm_windows_ >= wait_) {
    ++step_;
    calm_windows_ = 0;
    trying_ = true;
  }
  return scale();
}

}  // namespace app
