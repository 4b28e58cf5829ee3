// Which layer of the window's picture draws over which. Back to front: the 3D view, then the
// canvases by sorting order (the HUD with the scope picture and the target markers, the touch
// controls, the briefing, the panels, the older result screen, the promotion picture, the fade),
// each widget over the earlier siblings and children of its canvas. A panel whose backdrop covers
// the whole screen and catches the pointer (a result, pause, reward or loading panel) is the bottom
// of what shows: nothing drawn before it (the HUD, the scope and its reticle, the markers, the
// crosshair, warning banners, tutorial cues, a panel it replaces) shows through; the 3D view stays,
// dimmed by the backdrop.
#pragma once

#include <cstddef>
#include <vector>

#include "engine/core/Math.h"
#include "engine/ui/UiSystem.h"

namespace app {

class UiLayering {
 public:
  // What the rule reads of one widget of the draw list.
  struct Layer {
    eng::Rect rect;        // screen pixels
    bool catches = false;  // a pointer target
    float alpha = 0;       // the picture's opacity; 0 for anything that is not a picture
  };

  // A backdrop at least this opaque hides what lies under it.
  static constexpr float kCoveringAlpha = 0.5f;

  // The widget hides everything under it.
  static bool covers(const Layer& layer, eng::Vec2 screen);
  // Index of the first widget to draw: the last covering backdrop, or 0 when none covers.
  static std::size_t first_shown(const std::vector<Layer>& layers, eng::Vec2 screen);

  // The same for the widgets of a draw list.
  static Layer layer_of(const eng::UiSystem::Item& item);
  static std::size_t first_shown(const std::vector<eng::UiSystem::Item>& items, eng::Vec2 screen);
};

}  // namespace app
