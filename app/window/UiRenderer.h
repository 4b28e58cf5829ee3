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

  // Every shown widget, back to front, from the topmost covering panel up (UiLayering).
  // `under_widgets` draws what lies under every widget (the HUD overlay's scope, health and bullets);
  // `over_scope` what belongs just above the scope's picture (the target markers): right after that
  // picture, or before every widget when no scope picture shows. Neither runs while a panel covers
  // the screen. Returns whether one does (then nothing of the play screen may be drawn over it).
  bool build(eng::App& app, eng::Vec2 screen, Batch2D& batch, const std::function<void()>& over_scope = {},
             const std::function<void()>& under_widgets = {});
  // No text is drawn smaller than this many units: 14 px on the 1280 x 720 reference screen.
  static constexpr int kMinTextSize = 14;
  // The runs with every size below the minimum raised to it.
  static std::vector<eng::TextRun> readable(const std::vector<eng::TextRun>& runs);

  // Text at `pixels_per_unit` pixels per size unit in `box`, never below the minimum size.
  void text(Batch2D& batch, const std::vector<eng::TextRun>& runs, float pixels_per_unit, eng::Rect box,
            eng::TextAlign align, bool wrap = true);

 private:
  GlyphAtlas& atlas_;
};

}  // namespace app
