// Places the glyphs of a text's runs in its rectangle: lines broken at new lines and, when a line
// runs out of width, at the last space (Chinese breaks between any two characters), each line
// aligned as the text asks, the block placed at the top, middle or bottom.
#pragma once

#include <vector>

#include "app/window/GlyphAtlas.h"
#include "engine/ui/RichText.h"
#include "engine/ui/Text.h"

namespace app {

struct GlyphQuad {
  eng::Rect rect;  // screen pixels, origin bottom left
  float u0, v0, u1, v1;
  eng::Color color;
};

struct TextBlock {
  std::vector<GlyphQuad> quads;
  int lines = 0;
  float width = 0;   // of the widest line
  float height = 0;  // of all lines
};

// `pixels_per_unit` turns the runs' sizes into pixels (the canvas's scale).
TextBlock layout_text(GlyphAtlas& atlas, const std::vector<eng::TextRun>& runs, float pixels_per_unit,
                      eng::Rect box, eng::TextAlign align, bool wrap = true);

}  // namespace app
