// The glyphs of the game's texts, rendered once from the system font into one greyscale picture
// that the overlay samples. Glyphs are added as texts need them; the changed rows are handed to
// the texture on the next upload.
#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace app {

struct Glyph {
  float advance = 0;                     // pen movement in atlas pixels
  float x0 = 0, y0 = 0, x1 = 0, y1 = 0;  // box around the pen on the baseline, y up, atlas pixels
  float u0 = 0, v0 = 0, u1 = 0, v1 = 0;  // atlas coordinates, (u0, v0) the top-left texel
  bool drawn = false;                    // has pixels (a space has none)
};

class GlyphAtlas {
 public:
  static constexpr float kBakeSize = 40;  // pixel height the glyphs are rendered at
  static constexpr int kSide = 2048;

  GlyphAtlas();
  ~GlyphAtlas();
  GlyphAtlas(const GlyphAtlas&) = delete;
  GlyphAtlas& operator=(const GlyphAtlas&) = delete;

  // False with the reason when the file is not a font stb_truetype can read (a .ttc: its first face).
  bool load(const std::filesystem::path& file, std::string& why);
  bool loaded() const { return font_ != nullptr; }

  // The glyph of a code point, rendered now if it is new. A character the font lacks, or one that
  // no longer fits, shows as the font's missing-glyph box.
  const Glyph& glyph(char32_t code_point);
  // Renders every code point of the text not yet in the atlas; returns how many were new.
  size_t add(std::u32string_view code_points);
  bool has(char32_t code_point) const { return glyphs_.count(code_point) > 0; }
  size_t size() const { return glyphs_.size(); }
  float kerning(char32_t left, char32_t right) const;
  float ascent() const { return ascent_; }
  float descent() const { return descent_; }  // below the baseline, negative
  float line_gap() const { return line_gap_; }

  const std::vector<uint8_t>& pixels() const { return pixels_; }
  // Rows changed since the last call, [first, end); false when none.
  bool take_dirty_rows(int& first, int& end);

 private:
  struct Font;
  Glyph render(char32_t code_point);

  std::unique_ptr<Font> font_;
  std::vector<uint8_t> file_;
  std::vector<uint8_t> pixels_;
  std::unordered_map<char32_t, Glyph> glyphs_;
  float scale_ = 1, ascent_ = 0, descent_ = 0, line_gap_ = 0;
  int pen_x_ = 1, pen_y_ = 1, row_height_ = 0;
  int dirty_first_ = kSide, dirty_end_ = 0;
  bool full_ = false;
};

}  // namespace app
