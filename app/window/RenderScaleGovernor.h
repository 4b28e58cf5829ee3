// The automatic internal resolution: picks the fraction of the window's pixels the 3D view is
// drawn at so that frames keep to the game's frame rate. Frames are judged a window of them at a
// time; a window that runs long steps the resolution down, a window with plenty of room (judged
// by how the cost grows with the pixels) steps it up, and otherwise a step up is tried now and
// then, less often each time one failed, as under vsync a frame's time shows no room.
#pragma once

#include <array>
#include <string>
#include <string_view>
#include <vector>

namespace app {

// The window's setting for the 3D view's resolution, on the command line and saved with the
// progress under this key: "auto" or a fraction of the window's resolution from 0.5 to 1.
inline constexpr const char* kRenderScaleKey = "render_scale";
// False for any other text; `scale` is 0 for "auto".
bool parse_render_scale(std::string_view text, float& scale);
std::string format_render_scale(float scale);

class RenderScaleGovernor {
 public:
  static constexpr std::array<float, 5> kSteps{0.5f, 0.625f, 0.75f, 0.875f, 1.0f};
  static constexpr int kWindow = 20;   // frames judged together
  static constexpr int kMaxWait = 32;  // most windows between two tries of a step up

  // A frame of `ms` ended at the current scale while the game asked for `fps` frames a second
  // (0 or less: no rate of its own, judged against 60). Gives the scale for the next frame.
  float add_frame(double ms, int fps);
  float scale() const { return kSteps[static_cast<size_t>(step_)]; }

 private:
  std::vector<double> frames_;
  int step_ = static_cast<int>(kSteps.size()) - 1;
  int calm_windows_ = 0;  // windows in a row on time since the last change
  int wait_ = 2;          // calm windows before the next try of a step up
  bool trying_ = false;   // the last change was a try of a step up
};

}  // namespace app
