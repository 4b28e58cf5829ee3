// A game controller as the game's touch controls: the right stick drags a finger over the look pad
// (faster the further it is pushed), the right trigger presses the on-screen fire control, the left
// trigger steps the zoom as a wheel notch does, A holds the breath key and B is the back key. Each
// goes through the control a finger would use, so that control's rules (hidden, blocked) still hold.
#pragma once

#include "engine/core/Math.h"

namespace eng {
class App;
}

namespace app {

// One frame's reading of a pad: sticks -1..1 (y up), triggers 0..1.
struct PadState {
  float right_x = 0, right_y = 0;
  float left_trigger = 0, right_trigger = 0;
  bool a = false, b = false;
};

class PadMapper {
 public:
  static constexpr float kDeadZone = 0.15f;
  // A stick pushed all the way moves the look finger this many screen heights a second.
  static constexpr float kFullSpeed = 1.2f;
  static constexpr float kPressAt = 0.5f, kReleaseAt = 0.3f;
  // Touch ids of the pad's two fingers, far above those of real fingers.
  static constexpr int kLookTouch = 1000, kFireTouch = 1001;

  // The finger's speed for a stick pushed `deflection` (0..1) of the way, in screen heights a
  // second: nothing inside the dead zone, then rising with the square for fine aim near the middle.
  static float look_speed(float deflection);

  // Feeds this frame's pad reading to the game's input, before the frame is stepped.
  void apply(eng::App& app, const PadState& pad, float dt);

 private:
  bool look_down_ = false;
  eng::Vec2 look_at_;
  bool fire_down_ = false;
  eng::Vec2 fire_at_;
  bool zoom_held_ = false;
  bool a_ = false, b_ = false;
};

}  // namespace app
