// Marks its object as a target the indicator overlay points out: on screen a mark over it, off
// screen an arrow at the screen's edge toward it. Activating the object enrols the target with the
// indicator service; deactivating it withdraws it.
#pragma once

#include <string>

#include "engine/core/Math.h"
#include "engine/scene/Component.h"

namespace eng {

// Where the overlay draws one target this frame.
struct IndicatorState {
  bool shown = false;      // tracking is on, a camera sees the scene, and this kind of mark is wanted
  bool on_screen = false;  // in front of the camera and inside the screen
  Vec2 screen_position;    // the target's screen pixels (origin bottom-left) when on screen
  Vec2 edge_position;      // off screen: the point on the screen's border toward the target
  float edge_angle = 0;    // off screen: direction toward the target, degrees counter-clockwise from +x
  float depth = 0;         // distance in front of the camera (negative behind it)
};

class IndicatorMarker : public Component {
 public:
  Color color = Color::red();
  std::string icon;        // sprite of the on-screen mark
  std::string arrow_icon;  // sprite of the edge arrow
  bool show_on_screen = true;
  bool show_off_screen = true;
  Vec3 offset;  // world offset of the marked point from the object (above a head)

  Vec3 target_position() const;
  const IndicatorState& state() const { return state_; }

  void on_enable() override;
  void on_disable() override;

  static void describe(ClassBuilder<IndicatorMarker>& c);

 private:
  friend class IndicatorSystem;
  IndicatorState state_;
};

}  // namespace eng
