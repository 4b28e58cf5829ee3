// A coloured picture (a named sprite, or a plain rectangle without one) that can be shown partly
// filled: a bar that grows sideways or upwards, or a clock-hand sweep.
#pragma once

#include <string>

#include "engine/ui/Widget.h"

namespace eng {

enum class FillMethod { None, Horizontal, Vertical, Radial };

class Image : public Widget {
 public:
  Color color = Color::white();
  std::string sprite;
  FillMethod fill_method = FillMethod::None;
  // Horizontal: 0 fills from the left, 1 from the right. Vertical: 0 from the bottom, 1 from the
  // top. Radial: the start angle in quarter turns counter-clockwise from the top (0..3).
  int fill_origin = 0;
  bool fill_clockwise = true;

  float fill_amount() const { return fill_amount_; }
  // Kept within 0..1.
  void set_fill_amount(float amount);

  // The part of `rect` a horizontal or vertical fill shows (the whole rect for the other methods).
  Rect filled_rect(Rect rect) const;

  static void describe(ClassBuilder<Image>& c);

 private:
  float fill_amount_ = 1;
};

}  // namespace eng
