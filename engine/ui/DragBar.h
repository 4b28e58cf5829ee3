// The pointer handling shared by the slider and the scroll bar: a press starts a drag that sets the
// value from where the finger is, for each finger that pressed on it, until it lifts.
#pragma once

#include <set>

#include "engine/ui/Widget.h"

namespace eng {

enum class SliderDirection { LeftToRight, RightToLeft, BottomToTop, TopToBottom };

inline bool is_vertical(SliderDirection d) {
  return d == SliderDirection::BottomToTop || d == SliderDirection::TopToBottom;
}
// Runs from the right or from the top.
inline bool is_reversed(SliderDirection d) {
  return d == SliderDirection::RightToLeft || d == SliderDirection::TopToBottom;
}
// How far along a bar's rectangle, in its direction, a point lies: 0 at its start, 1 at its end,
// beyond those outside (0 for an empty rectangle).
float fraction_along(SliderDirection d, Vec2 p, Rect r);

class DragBar : public Widget {
 public:
  bool handles_pointer() const override { return true; }
  void on_pointer_down(const PointerEvent& e) override;
  void on_drag(const PointerEvent& e) override;
  void on_pointer_up(const PointerEvent& e, bool over) override;
  void on_pointer_cancel(int pointer_id) override;

 protected:
  virtual bool takes_drags() const = 0;
  virtual void drag_to(const PointerEvent& e) = 0;

 private:
  std::set<int> drags_;
};

}  // namespace eng
