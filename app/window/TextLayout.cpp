#include "app/window/TextLayout.h"

#include <algorithm>

namespace app {

namespace {

struct Item {
  char32_t cp;
  eng::Color color;
  float px;
  float advance;  // including the kerning with the character before it
};

struct Line {
  size_t begin = 0, end = 0;  // items [begin, end)
  float width = 0;
  float px = 0;  // largest size on the line
};

bool breaks_anywhere(char32_t c) { return c >= 0x2E80; }  // CJK and full-width signs

float width_of(const std::vector<Item>& items, size_t b, size_t e) {
  float w = 0;
  for (size_t i = b; i < e; ++i) w += items[i].advance;
  return w;
}

}  // namespace

TextBlock layout_text(GlyphAtlas& atlas, const std::vector<eng::TextRun>& runs, float ppu, eng::Rect box,
                      eng::TextAlign align, bool wrap) {
  TextBlock block;
  const float bake = GlyphAtlas::kBakeSize;
  std::vector<Item> items;
  float base_px = 14 * ppu;
  char32_t prev = 0;
  for (const eng::TextRun& run : runs) {
    float px = static_cast<float>(run.size) * ppu;
    base_px = px;
    for (char32_t cp : eng::utf8_decode(run.utf8)) {
      if (cp == '\r') continue;
      float adv = 0;
      if (cp != '\n') {
        adv = atlas.glyph(cp).advance * px / bake;
        if (prev) adv += atlas.kerning(prev, cp) * px / bake;
      }
      items.push_back({cp, run.color, px, adv});
      prev = cp == '\n' ? 0 : cp;
    }
  }

  std::vector<Line> lines;
  Line cur;
  auto finish = [&](size_t end, size_t next) {
    cur.end = end;
    cur.width = width_of(items, cur.begin, cur.end);
    lines.push_back(cur);
    cur = Line{};
    cur.begin = next;
  };
  for (size_t i = 0; i < items.size(); ++i) {
    const Item& it = items[i];
    if (it.cp == '\n') {
      finish(i, i + 1);
      continue;
    }
    if (wrap && box.w > 0 && i > cur.begin && width_of(items, cur.begin, i + 1) > box.w + 0.5f &&
        it.cp != ' ') {
      // Back to the last space of the line, unless this is a Chinese character (break before it).
      size_t space = i;
      if (!breaks_anywhere(it.cp) && !breaks_anywhere(items[i - 1].cp)) {
        for (size_t k = i; k > cur.begin; --k)
          if (items[k - 1].cp == ' ') {
            space = k - 1;
            break;
          }
      }
      if (space < i) {
        finish(space, space + 1);
      } else {
        finish(i, i);
      }
    }
  }
  finish(items.size(), items.size());

  float total = 0;
  for (Line& l : lines) {
    l.px = 0;
    for (size_t i = l.begin; i < l.end; ++i) l.px = std::max(l.px, items[i].px);
    if (l.px == 0) l.px = base_px;
    total += (atlas.ascent() - atlas.descent() + atlas.line_gap()) * l.px / bake;
    // Spaces at the end of a line take no room when it is aligned.
    size_t e = l.end;
    while (e > l.begin && items[e - 1].cp == ' ') --e;
    l.width = width_of(items, l.begin, e);
    block.width = std::max(block.width, l.width);
  }
  block.height = total;
  block.lines = static_cast<int>(lines.size());

  int a = static_cast<int>(align);
  int column = a % 3, row = a / 3;  // 0 left / upper, 1 centre / middle, 2 right / lower
  float top = row == 0 ? box.y + box.h : row == 1 ? box.y + (box.h + total) * 0.5f : box.y + total;
  for (const Line& l : lines) {
    float s = l.px / bake;
    float baseline = top - atlas.ascent() * s;
    float x = column == 0 ? box.x : column == 1 ? box.x + (box.w - l.width) * 0.5f : box.x + box.w - l.width;
    for (size_t i = l.begin; i < l.end; ++i) {
      const Item& it = items[i];
      const Glyph& g = atlas.glyph(it.cp);
      float gs = it.px / bake;
      if (g.drawn) {
        // The kerning moves the pen before the glyph; the rest of the advance comes after.
        float kern = it.advance - g.advance * gs;
        eng::Rect r{x + kern + g.x0 * gs, baseline + g.y0 * gs, (g.x1 - g.x0) * gs, (g.y1 - g.y0) * gs};
        block.quads.push_back({r, g.u0, g.v0, g.u1, g.v1, it.color});
      }
      x += it.advance;
    }
    top -= (atlas.ascent() - atlas.descent() + atlas.line_gap()) * s;
  }
  return block;
}

}  // namespace app
