/*
 * Packs glyph bitmaps left to right into rows of one square picture and remembers where each one
 * went. load() empties the picture and caches the missing-glyph box before anything else; from
 * then on glyph() renders a character the first time it is asked for, and take_dirty_rows()
 * reports the rows touched since.
 */
#include "app/window/GlyphAtlas.h"

#include <algorithm>
#include <cmath>
#include <fstream>

#define STB_TRUETYPE_IMPLEMENTATION
#include <stb/stb_truetype.h>

namespace app {

namespace {
// Empty texels around each glyph so that smaller mip levels do not mix in the neighbours.
constexpr int kPad = 3;
}  // namespace

// stb_truetype's info points into the font's bytes, so file_ must stay unchanged for as long as it
// is used.
struct GlyphAtlas::Font {
  stbtt_fontinfo info;
};

GlyphAtlas::GlyphAtlas() : pixels_(static_cast<size_t>(kSide) * kSide, 0) {}
GlyphAtlas::~GlyphAtlas() = default;

bool GlyphAtlas::load(const std::filesystem::path& file, std::string& why) {
  // Opened at its end so that tellg() gives the length; a missing file and an empty one fail the
  // same check below.
  std::ifstream in(file, std::ios::binary | std::ios::ate);
  std::streamoff length = in ? static_cast<std::streamoff>(in.tellg()) : -1;
  file_.assign(length > 0 ? static_cast<size_t>(length) : 0, 0);
  if (length <= 0 || !in.seekg(0).read(reinterpret_cast<char*>(file_.data()), length)) {
    why = "cannot read the font " + file.string();
    return false;
  }
  int offset = stbtt_GetFontOffsetForIndex(file_.data(), 0);
  auto font = std::make_unique<Font>();
  if (offset < 0 || !stbtt_InitFont(&font->info, file_.data(), offset)) {
    why = file.string() + " is not a font this game can read";
    return false;
  }
  font_ = std::move(font);
  scale_ = stbtt_ScaleForPixelHeight(&font_->info, kBakeSize);
  int asc = 0, desc = 0, gap = 0;
  stbtt_GetFontVMetrics(&font_->info, &asc, &desc, &gap);
  ascent_ = static_cast<float>(asc) * scale_;
  descent_ = static_cast<float>(desc) * scale_;
  line_gap_ = static_cast<float>(gap) * scale_;
  glyphs_.clear();
  std::fill(pixels_.begin(), pixels_.end(), 0);
  pen_x_ = pen_y_ = 1;
  row_height_ = 0;
  full_ = false;
  glyph(0);  // the missing-glyph box, for characters the font lacks
  return true;
}

Glyph GlyphAtlas::render(char32_t cp) {
  Glyph g;
  int index = stbtt_FindGlyphIndex(&font_->info, static_cast<int>(cp));
  // A character the font lacks gets a copy of the cached box and takes no room of its own. Code
  // point 0 goes on, since it is the box.
  if (index == 0 && cp != 0) {
    auto box = glyphs_.find(0);
    if (box != glyphs_.end()) return box->second;
  }
  int adv = 0, lsb = 0;
  stbtt_GetGlyphHMetrics(&font_->info, index, &adv, &lsb);
  g.advance = static_cast<float>(adv) * scale_;
  int ix0 = 0, iy0 = 0, ix1 = 0, iy1 = 0;
  stbtt_GetGlyphBitmapBox(&font_->info, index, scale_, scale_, &ix0, &iy0, &ix1, &iy1);
  int w = ix1 - ix0, h = iy1 - iy0;
  // A space leaves here with only its advance.
  if (w <= 0 || h <= 0) return g;
  // A glyph 30 wide at pen 2020 would need 2020 + 30 + 3 = 2053 of 2048 texels, so it opens a new
  // row below the tallest glyph of this one.
  if (pen_x_ + w + kPad > kSide) {
    pen_x_ = 1;
    pen_y_ += row_height_ + kPad;
    row_height_ = 0;
  }
  if (pen_y_ + h + kPad > kSide) {
    // Stays set until the next load(); glyph() renders nothing new meanwhile.
    full_ = true;
    return g;
  }
  stbtt_MakeGlyphBitmap(&font_->info,
                        &pixels_[static_cast<size_t>(pen_y_) * kSide + static_cast<size_t>(pen_x_)], w, h,
                        kSide, scale_, scale_, index);
  g.x0 = static_cast<float>(ix0);
  g.x1 = static_cast<float>(ix1);
  // stb_truetype's y runs down, so the signs flip and the edges swap: iy0 = -20, iy1 = 5 become y0
  // = -5, y1 = 20.
  g.y0 = static_cast<float>(-iy1);
  g.y1 = static_cast<float>(-iy0);
  g.u0 = static_cast<float>(pen_x_) / kSide;
  g.v0 = static_cast<float>(pen_y_) / kSide;
  g.u1 = static_cast<float>(pen_x_ + w) / kSide;
  g.v1 = static_cast<float>(pen_y_ + h) / kSide;
  g.drawn = true;
  dirty_first_ = std::min(dirty_first_, pen_y_);
  dirty_end_ = std::max(dirty_end_, pen_y_ + h);
  pen_x_ += w + kPad;
  row_height_ = std::max(row_height_, h);
  return g;
}

// The reference survives later additions, because unordered_map does not move its elements, but
// not a load(), which clears them.
const Glyph& GlyphAtlas::glyph(char32_t cp) {
  auto it = glyphs_.find(cp);
  if (it != glyphs_.end()) return it->second;
  static const Glyph kNone;
  if (!font_) return kNone;
  if (full_) {
    // Out of room: the missing-glyph box stands in (rendered when the atlas was young).
    auto box = glyphs_.find(0);
    return box != glyphs_.end() ? box->second : kNone;
  }
  return glyphs_.emplace(cp, render(cp)).first->second;
}

size_t GlyphAtlas::add(std::u32string_view cps) {
  size_t before = glyphs_.size();
  for (char32_t c : cps) glyph(c);
  return glyphs_.size() - before;
}

float GlyphAtlas::kerning(char32_t left, char32_t right) const {
  if (!font_) return 0;
  return static_cast<float>(
             stbtt_GetCodepointKernAdvance(&font_->info, static_cast<int>(left), static_cast<int>(right))) *
         scale_;
}

bool GlyphAtlas::take_dirty_rows(int& first, int& end) {
  if (dirty_end_ <= dirty_first_) return false;
  first = dirty_first_;
  end = dirty_end_;
  // An empty range, reversed so that the min and max in render() take the next glyph's rows as
  // they are.
  dirty_first_ = kSide;
  dirty_end_ = 0;
  return true;
}

}  // namespace app
