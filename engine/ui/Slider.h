// A slider: a value between a minimum and a maximum, set by code or by pressing and dragging along
// its rectangle. Every change calls the wired operations (an operation taking a number receives
// the new value) and the callbacks engine code added.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/ui/DragBar.h"

namespace eng {

class Slider : public DragBar {
 public:
  bool interactable = true;
  SliderDirection direction = SliderDirection::LeftToRight;
  std::vector<Ref<GameObject>> on_value_changed_targets;
  std::vector<std::string> on_value_changed_calls;
  std::vector<std::function<void(float)>> on_value_changed;

  float min_value() const { return min_; }
  float max_value() const { return max_; }
  bool whole_numbers() const { return whole_; }
  // The value within the limits (rounded to a whole number when asked).
  float value() const { return fit(value_); }
  float normalized_value() const;

  // Clamps (and rounds); a change calls the value-changed bindings and callbacks with the new value.
  void set_value(float v);
  void set_normalized_value(float t) { set_value(lerp(min_, max_, t)); }
  // Changing the limits or rounding moves a value that no longer fits, as a change.
  void set_min_value(float v);
  void set_max_value(float v);
  void set_whole_numbers(bool on);

  // The value a press at `point` gives on a slider occupying `rect` (screen pixels).
  float value_at(Vec2 point, Rect rect) const;
  // Where on `rect` a press gives `value` (the middle of the cross axis).
  Vec2 point_for(float value, Rect rect) const;

  void on_create() override;

  static void describe(ClassBuilder<Slider>& c);

 protected:
  bool takes_drags() const override { return interactable; }
  void drag_to(const PointerEvent& e) override { set_value(value_at(e.position, e.rect)); }

 private:
  float fit(float v) const;
  void change_limits(float new_min, float new_max, bool new_whole);
  void changed();
  // Content sets fields in any order: until the slider first wakes a value is kept as written
  // and only fitted when read.
  void set_value_field(float v);
  void set_min_field(float v);
  void set_max_field(float v);
  void set_whole_field(bool on);

  float min_ = 0, max_ = 1, value_ = 0;
  bool whole_ = false;
  bool awake_ = false;
};

}  // namespace eng
