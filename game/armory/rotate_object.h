// A gun model on the menu's bench: it turns slowly by itself and follows the player's finger when
// dragged sideways.
#pragma once

#include "engine/core/Math.h"
#include "engine/scene/Component.h"

namespace game {

class rotate_object : public eng::Component {
 public:
  // Degrees per second of the idle spin.
  static constexpr float kIdleSpeed = 10.0f;
  // The pointer's horizontal movement is read like a mouse axis: a tenth of a unit per pixel of
  // the 1280-wide reference screen.
  static constexpr float kAxisPerReferencePixel = 0.1f;
  static constexpr float kReferenceWidth = 1280.0f;

  float rotSpeed = 5;

  void update() override;
  void on_disable() override;

  bool dragging() const { return pointer_ != kNone; }

  static void describe(eng::ClassBuilder<rotate_object>& c);

 private:
  static constexpr int kNone = -100;
  static constexpr int kMouse = -1;

  // A press this frame that lands on this model (not on a widget) starts a drag.
  void begin_drag();
  // The press hits this model's collider through the main camera, with no control over it.
  bool presses_on_me(eng::Vec2 point) const;
  // The drag's horizontal movement this frame in pixels, and whether the pointer is still down.
  bool drag_motion(float& dx);

  int pointer_ = kNone;
  eng::Vec2 last_;
};

}  // namespace game
