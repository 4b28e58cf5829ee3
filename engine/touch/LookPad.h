// The drag area of the touch controls that turns the view: a finger dragged across it gives the
// "Mouse X" / "Mouse Y" axes for the frames it moves, in reference-resolution units times the
// sensitivity, so a drag turns the view alike on every screen.
#pragma once

#include <set>
#include <string>

#include "engine/ui/Widget.h"

namespace eng {

class LookPad : public Widget {
 public:
  std::string horizontal_axis = "Mouse X";
  std::string vertical_axis = "Mouse Y";
  float x_sensitivity = 0.1f;
  float y_sensitivity = 0.1f;
  // Measures drags in reference heights of the screen instead of the canvas's fitted units, so that
  // on a screen narrower than the reference a drag still turns the view by the same part of the
  // picture's height: through a scope the picture then follows the finger alike on every screen.
  bool by_screen_height = false;
  // While set the pad ignores fingers (the briefing and the first tutorial steps).
  bool block_direct_touches = false;

  bool dragging() const { return !fingers_.empty(); }

  bool handles_pointer() const override { return true; }
  void on_pointer_down(const PointerEvent& e) override;
  void on_drag(const PointerEvent& e) override;
  void on_pointer_up(const PointerEvent& e, bool over) override;
  void on_pointer_cancel(int pointer_id) override;
  void on_disable() override;

  static void describe(ClassBuilder<LookPad>& c);

 private:
  std::set<int> fingers_;
  // Two fingers on the pad in one frame add up.
  Vec2 frame_motion_;
  int64_t motion_frame_ = -1;
};

}  // namespace eng
