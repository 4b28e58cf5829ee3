/*
 * Turns pointer events into drag_to calls. A press accepted by takes_drags records the pointer's
 * id and sets the value at once; moves count only while that id is recorded, and a lift or cancel
 * forgets it.
 */
#include "engine/ui/DragBar.h"

namespace eng {

float fraction_along(SliderDirection d, Vec2 p, Rect r) {
  float len = is_vertical(d) ? r.h : r.w;
  if (len <= 0) return 0;
  float from_start = is_vertical(d) ? p.y - r.y : p.x - r.x;
  return (is_reversed(d) ? len - from_start : from_start) / len;
}

void DragBar::on_pointer_down(const PointerEvent& e) {
  if (!takes_drags()) return;
  drags_.insert(e.pointer_id);
  drag_to(e);
}

void DragBar::on_drag(const PointerEvent& e) {
  if (!takes_drags() || !drags_.count(e.pointer_id)) return;
  drag_to(e);
}

void DragBar::on_pointer_up(const PointerEvent& e, bool) { drags_.erase(e.pointer_id); }

void DragBar::on_pointer_cancel(int pointer_id) { drags_.erase(pointer_id); }

}  // namespace eng
