// Draws the widgets of the live canvases, back to front as the widget system orders them (canvas
// sorting order, then later siblings and children over earlier ones), in the rectangles their
// layouts give for the window's size: images (sprite pictures, fills), texts with their colour and
// size tags, and a plain look for controls that carry no image of their own.
#pragma once

#include <functional>
#include <vector>

#include "app/window/Batch2D.h"
#include "app/window/GlyphAtlas.h"
#include "engine/ui/RichText.h"
#include "engine/ui/Text.h"

namespace eng {
class App;
}

namespace app {

class UiRenderer {
 public:
  explicit UiRenderer(GlyphAtlas& atlas) : atlas_(atlas) {}

  // Every shown widget, back to front. `over_scope` draws what belongs just above the scope's
  // picture (the target markers): right after that picture, or before every widget when no scope
  // picture shows.
  void build(eng::App& app, eng::Vec2 screen, Batch2D& batch, const std::function<void()>& over_scope = {});
  // Text at `pixels_per_unit` pixels per size unit in `box`.
  void text(Batch2D& batch, const std::vector<eng::TextRun>& runs, float pixels_per_unit, eng::Rect box,
            eng::TextAlign align, bool wrap = true);

 private:
  GlyphAtlas& atlas_;
};

}  // namespace app
