/*
 * Works out how much of an image a fill shows.
 */
#include "engine/ui/Image.h"

#include <cmath>

namespace eng {

// NaN is caught first because clamping by comparison can't be relied on to remove it.
void Image::set_fill_amount(float amount) { fill_amount_ = std::isnan(amount) ? 0.0f : clamp01(amount); }

Rect Image::filled_rect(Rect r) const {
  switch (fill_method) {
    case FillMethod::Horizontal: {
      float w = r.w * fill_amount_;
      // Origin 1 pins the right edge: x 10, width 200 and amount 0.25 give x 160, width 50.
      return {fill_origin == 1 ? r.x + r.w - w : r.x, r.y, w, r.h};
    }
    case FillMethod::Vertical: {
      float h = r.h * fill_amount_;
      // y grows upwards, so keeping r.y fills from the bottom.
      return {r.x, fill_origin == 1 ? r.y + r.h - h : r.y, r.w, h};
    }
    case FillMethod::None:
    case FillMethod::Radial:
      break;
  }
  return r;
}

void Image::describe(ClassBuilder<Image>& c) {
  c.base<Widget>();
  c.field("color", &Image::color)
      .field("sprite", &Image::sprite)
      .field("fill_method", &Image::fill_method)
      .field("fill_origin", &Image::fill_origin)
      .field("fill_clockwise", &Image::fill_clockwise)
      .property("fill_amount", &Image::fill_amount, &Image::set_fill_amount);
}

}  // namespace eng
