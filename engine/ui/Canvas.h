// The root of a group of widgets drawn over the 3D view. Canvases with a higher sorting order are
// drawn over (and catch the pointer before) those with a lower one; layouts are authored for a
// reference resolution and scaled to fit the real screen.
#pragma once

#include "engine/core/Math.h"
#include "engine/scene/Component.h"

namespace eng {

struct UiSpace;

class Canvas : public Component {
 public:
  int sorting_order = 0;
  // The screen size the layout was authored for; 0 on either side keeps one unit per pixel.
  Vec2 reference_resolution{1280, 720};

  // Pixels per reference unit: the largest scale at which the reference resolution fits the screen.
  float scale_factor(Vec2 screen_size) const;
  // The canvas covers the whole screen, `screen_size / scale_factor` units wide and high.
  UiSpace root_space(Vec2 screen_size) const;
  // Enabled, on an active object, and no canvas above it switched off.
  bool live() const;

  void on_enable() override;
  void on_disable() override;

  static void describe(ClassBuilder<Canvas>& c);
};

}  // namespace eng
