/*
 * Keeps a scroll bar's value and handle size, and reports changes of value. Drags arrive through
 * drag_to, which turns the point into a value with value_at and passes it to set_value.
 */
#include "engine/ui/ScrollBar.h"

#include <cmath>

#include "engine/core/App.h"
#include "engine/ui/Bindings.h"

namespace eng {

void ScrollBar::set_value(float v) {
  v = std::isnan(v) ? 0.0f : clamp01(v);
  if (v == value_) return;
  // Stored before anything is called, so handlers that read value() see the new one.
  value_ = v;
  fire_bindings(*this, "on_value_changed", on_value_changed_targets, on_value_changed_calls, Value(v));
  // Iterates over a copy, so a callback may add to or clear the list.
  std::vector<std::function<void(float)>> callbacks = on_value_changed;
  for (auto& fn : callbacks)
    if (fn) app().guarded(*this, "on_value_changed", [&] { fn(v); });
}

// Unlike a change of value, a change of size calls nothing.
void ScrollBar::set_size(float s) { size_ = std::isnan(s) ? 0.0f : clamp01(s); }

void ScrollBar::set_value_field(float v) {
  // Values set before on_create are stored without calling anything.
  if (awake_)
    set_value(v);
  else
    value_ = std::isnan(v) ? 0.0f : clamp01(v);
}

float ScrollBar::value_at(Vec2 p, Rect r) const {
  float t = fraction_along(direction, p, r);
  // The handle's middle travels from size/2 to 1 - size/2 of the bar.
  float travel = 1 - size_;
  if (travel <= 0) return 0;
  // With size 0.2, a point at 0.3 gives (0.3 - 0.1) / 0.8 = 0.25.
  return clamp01((t - size_ * 0.5f) / travel);
}

void ScrollBar::on_create() {
  awake_ = true;
  check_bindings(*this, "on_value_changed", on_value_changed_targets, on_value_changed_calls);
}

void ScrollBar::describe(ClassBuilder<ScrollBar>& c) {
  c.base<Widget>();
  c.field("interactable", &ScrollBar::interactable)
      .field("direction", &ScrollBar::direction)
      .property("size", &ScrollBar::size, &ScrollBar::set_size)
      .property("value", &ScrollBar::value, &ScrollBar::set_value_field)
      .field("on_value_changed_targets", &ScrollBar::on_value_changed_targets)
      .field("on_value_changed_calls", &ScrollBar::on_value_changed_calls);
}

}  // namespace eng
