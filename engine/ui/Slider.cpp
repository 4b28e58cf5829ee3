/*
 * Keeps a slider's value within its limits and maps between values and points on its rectangle.
 * Code and drags both end in set_value, while new limits go through change_limits; both refit the
 * value and call changed only if it differs. Before on_create the field setters just store what
 * they get, and on_create fits the result.
 */
#include "engine/ui/Slider.h"

#include <cmath>

#include "engine/core/App.h"
#include "engine/ui/Bindings.h"

namespace eng {

float Slider::fit(float v) const {
  // The minimum may be above the maximum, but std::clamp needs its bounds in order.
  float lo = std::min(min_, max_), hi = std::max(min_, max_);
  if (std::isnan(v)) v = lo;
  v = std::clamp(v, lo, hi);
  // Rounding can leave the limits, so the result is clamped to the whole numbers inside them: with
  // 0.5 to 3.7, 3.6 rounds to 4 and comes back to 3. The inner max keeps the bounds in order when
  // there is no whole number between the limits.
  if (whole_) v = std::clamp(std::round(v), std::ceil(lo), std::max(std::ceil(lo), std::floor(hi)));
  return v;
}

float Slider::normalized_value() const {
  // Avoids dividing by zero when the limits are equal.
  if (max_ == min_) return 0;
  return clamp01((value() - min_) / (max_ - min_));
}

void Slider::set_value(float v) {
  float before = value();
  value_ = fit(v);
  if (value_ != before) changed();
}

void Slider::change_limits(float new_min, float new_max, bool new_whole) {
  // Read under the old limits, so it is the value callers saw until now.
  float before = value();
  min_ = new_min;
  max_ = new_max;
  whole_ = new_whole;
  // The fitted value replaces the stored one: 8 cut to 5 by a lower maximum stays 5 when the
  // maximum is raised again.
  value_ = fit(value_);
  if (value_ != before) changed();
}

void Slider::set_min_value(float v) { change_limits(v, max_, whole_); }
void Slider::set_max_value(float v) { change_limits(min_, v, whole_); }
void Slider::set_whole_numbers(bool on) { change_limits(min_, max_, on); }

void Slider::changed() {
  // A handler may set the value again; the callbacks still to run in this round get this v all the
  // same.
  float v = value_;
  fire_bindings(*this, "on_value_changed", on_value_changed_targets, on_value_changed_calls, Value(v));
  std::vector<std::function<void(float)>> callbacks = on_value_changed;
  for (auto& fn : callbacks)
    if (fn) app().guarded(*this, "on_value_changed", [&] { fn(v); });
}

void Slider::set_value_field(float v) {
  // Before waking, a value of 50 is kept even while the maximum is still 1, so a maximum of 100
  // set later leaves it at 50.
  if (awake_)
    set_value(v);
  else
    value_ = v;
}
void Slider::set_min_field(float v) {
  if (awake_)
    set_min_value(v);
  else
    min_ = v;
}
void Slider::set_max_field(float v) {
  if (awake_)
    set_max_value(v);
  else
    max_ = v;
}
void Slider::set_whole_field(bool on) {
  if (awake_)
    set_whole_numbers(on);
  else
    whole_ = on;
}

float Slider::value_at(Vec2 p, Rect r) const {
  float t = fraction_along(direction, p, r);
  return fit(lerp(min_, max_, clamp01(t)));
}

// The inverse of value_at: running right to left on x 10, width 200, a quarter of the range lies
// at x 160.
Vec2 Slider::point_for(float v, Rect r) const {
  float t = max_ == min_ ? 0 : clamp01((v - min_) / (max_ - min_));
  Vec2 mid{r.x + r.w * 0.5f, r.y + r.h * 0.5f};
  switch (direction) {
    case SliderDirection::LeftToRight:
      return {r.x + r.w * t, mid.y};
    case SliderDirection::RightToLeft:
      return {r.x + r.w * (1 - t), mid.y};
    case SliderDirection::BottomToTop:
      return {mid.x, r.y + r.h * t};
    case SliderDirection::TopToBottom:
      return {mid.x, r.y + r.h * (1 - t)};
  }
  return mid;
}

void Slider::on_create() {
  awake_ = true;
  // Assigned directly, so fitting the loaded value doesn't count as a change.
  value_ = fit(value_);
  check_bindings(*this, "on_value_changed", on_value_changed_targets, on_value_changed_calls);
}

void Slider::describe(ClassBuilder<Slider>& c) {
  c.base<Widget>();
  c.field("interactable", &Slider::interactable)
      .field("direction", &Slider::direction)
      .property("min_value", &Slider::min_value, &Slider::set_min_field)
      .property("max_value", &Slider::max_value, &Slider::set_max_field)
      .property("whole_numbers", &Slider::whole_numbers, &Slider::set_whole_field)
      .property("value", &Slider::value, &Slider::set_value_field)
      .field("on_value_changed_targets", &Slider::on_value_changed_targets)
      .field("on_value_changed_calls", &Slider::on_value_changed_calls);
}

}  // namespace eng
