// Texts laid out from the system's Chinese font: coloured runs keep their colour glyph by glyph,
// sizes scale with the canvas, long lines break at spaces (Chinese anywhere), alignment places
// the block. Skipped where the machine has no such font.
#include <gtest/gtest.h>

#include "app/window/FontLocator.h"
#include "app/window/GlyphAtlas.h"
#include "app/window/TextLayout.h"

namespace {

using eng::Color;
using eng::Rect;

// One atlas serves the whole suite, so glyphs added by one test are still there in the next. A
// test that counts glyphs must therefore measure what is present first.
class TextLayoutTest : public ::testing::Test {
 protected:
  // Runs once before the first test. A non-empty missing_ is what marks the suite as unusable,
  // whether the font was not found (atlas_ stays null) or did not load.
  static void SetUpTestSuite() {
    std::string why;
    auto font = app::find_cjk_font(why);
    if (!font) {
      missing_ = why;
      return;
    }
    atlas_ = new app::GlyphAtlas();
    if (!atlas_->load(*font, why)) missing_ = why;
  }
  static void TearDownTestSuite() {
    delete atlas_;
    atlas_ = nullptr;
  }
  // Skipping here keeps the test body from running, which is why the tests use atlas_ without a
  // null check.
  void SetUp() override {
    if (!missing_.empty()) GTEST_SKIP() << "no Chinese font: " << missing_;
  }
  static app::GlyphAtlas* atlas_;
  static std::string missing_;
};
app::GlyphAtlas* TextLayoutTest::atlas_ = nullptr;
std::string TextLayoutTest::missing_;

TEST_F(TextLayoutTest, ColourRunsKeepTheirColourAndSizeTagsScaleWithTheCanvas) {
  auto runs =
      eng::parse_rich_text("关卡 <color=#FF0000>击毙</color><size=28>目标</size>", Color::white(), 14);
  app::TextBlock b = app::layout_text(*atlas_, runs, 2.0f, {0, 0, 2000, 200}, eng::TextAlign::UpperLeft);
  // The quads follow the text: 0 and 1 are 关卡, 2 and 3 the red 击毙, 4 and 5 the larger 目标.
  ASSERT_EQ(b.quads.size(), 6u);  // the space has no glyph
  EXPECT_EQ(b.quads[0].color, Color::white());
  EXPECT_EQ(b.quads[2].color, Color::red());
  EXPECT_EQ(b.quads[3].color, Color::red());
  // Size 28 at two pixels per unit: glyphs twice as tall as those of size 14.
  float small = b.quads[0].rect.h, big = b.quads[5].rect.h;
  // Two different characters are compared, and their shapes need not fill the same share of the
  // line, hence the wide tolerance.
  EXPECT_NEAR(big / small, 2.0f, 0.25f);
  // 28 units at 2 pixels per unit make a 56 pixel font, so a full-height character passes 40
  // easily.
  EXPECT_GT(big, 40);
  EXPECT_EQ(b.lines, 1);
  // Left to right on one baseline band, inside the box's top.
  for (size_t i = 1; i < b.quads.size(); ++i) EXPECT_GT(b.quads[i].rect.x, b.quads[i - 1].rect.x);
  for (const auto& q : b.quads) EXPECT_LE(q.rect.y + q.rect.h, 200.5f);
}

TEST_F(TextLayoutTest, LongLinesBreakAtSpacesAndChineseBreaksAnywhere) {
  auto words = eng::parse_rich_text("aaaa bbbb cccc", Color::white(), 20);
  // The word is measured first so that the box fits whatever font was found: 2.5 words wide holds
  // two words and a space but not a third, which gives two lines.
  float one_word = app::layout_text(*atlas_, eng::parse_rich_text("aaaa", Color::white(), 20), 1,
                                    {0, 0, 1000, 100}, eng::TextAlign::UpperLeft)
                       .width;
  app::TextBlock b =
      app::layout_text(*atlas_, words, 1, {0, 0, one_word * 2.5f, 300}, eng::TextAlign::UpperLeft);
  EXPECT_EQ(b.lines, 2);
  EXPECT_LE(b.width, one_word * 2.5f + 0.5f);
  auto chinese = eng::parse_rich_text("击毙目标击毙目标击毙目标", Color::white(), 20);
  app::TextBlock c = app::layout_text(*atlas_, chinese, 1, {0, 0, 100, 300}, eng::TextAlign::UpperLeft);
  // Twelve characters of about 20 pixels need some 240, so a box 100 wide takes at least three
  // lines. The exact number depends on the font's advances.
  EXPECT_GE(c.lines, 3);
  EXPECT_LE(c.width, 100.5f);
  // The last argument turns wrapping off, and the same text in the same box stays on one line.
  EXPECT_EQ(app::layout_text(*atlas_, chinese, 1, {0, 0, 100, 300}, eng::TextAlign::UpperLeft, false).lines,
            1);
  // Newlines in the text break lines too, and the empty one between b and c counts: a, b, empty,
  // c.
  EXPECT_EQ(app::layout_text(*atlas_, eng::parse_rich_text("a\nb\n\nc", Color::white(), 20), 1,
                             {0, 0, 500, 300}, eng::TextAlign::UpperLeft)
                .lines,
            4);
}

TEST_F(TextLayoutTest, AlignmentPlacesTheBlockInItsRectangle) {
  auto runs = eng::parse_rich_text("OK", Color::white(), 20);
  Rect box{100, 100, 400, 200};
  // Returns the centre of the drawn glyphs. For x the first and last quads are enough, as this is
  // a single line running left to right; y needs the extremes over all quads, since letters differ
  // in height.
  auto centre_of = [&](eng::TextAlign a) {
    app::TextBlock b = app::layout_text(*atlas_, runs, 1, box, a);
    float x0 = b.quads.front().rect.x, x1 = b.quads.back().rect.x + b.quads.back().rect.w;
    float y0 = 1e9f, y1 = -1e9f;
    for (const auto& q : b.quads) y0 = std::min(y0, q.rect.y), y1 = std::max(y1, q.rect.y + q.rect.h);
    return eng::Vec2{(x0 + x1) / 2, (y0 + y1) / 2};
  };
  eng::Vec2 ul = centre_of(eng::TextAlign::UpperLeft), mc = centre_of(eng::TextAlign::MiddleCenter),
            lr = centre_of(eng::TextAlign::LowerRight);
  // The box spans 100 to 500 across and 100 to 300 up, so its centre is (300, 200). The looser y
  // tolerance allows for ink that is not centred within its line.
  EXPECT_NEAR(mc.x, 300, 3);
  EXPECT_NEAR(mc.y, 200, 6);
  EXPECT_LT(ul.x, 130);
  // y grows upwards, so the upper alignment lies near 300 and the lower one near 100.
  EXPECT_GT(ul.y, 270);
  EXPECT_GT(lr.x, 470);
  EXPECT_LT(lr.y, 130);
}

TEST_F(TextLayoutTest, GlyphsAreMadeOnceAndTheirRowsHandedToTheTextureOnce) {
  int first = 0, end = 0;
  // Takes the rows left dirty by earlier tests, so that the next call reports what this test adds.
  atlas_->take_dirty_rows(first, end);
  size_t before = atlas_->size();
  size_t fresh = 0;
  // Counts which of the three characters are new instead of assuming all of them, because the
  // atlas is shared.
  for (char32_t c : std::u32string(U"狙击手")) fresh += atlas_->has(c) ? 0 : 1;
  ASSERT_GT(fresh, 0u);
  // Each character appears twice in the string but may be added once.
  EXPECT_EQ(atlas_->add(U"狙击手狙击手"), fresh);
  EXPECT_EQ(atlas_->size(), before + fresh);
  ASSERT_TRUE(atlas_->take_dirty_rows(first, end));
  EXPECT_LT(first, end);
  EXPECT_FALSE(atlas_->take_dirty_rows(first, end));
  EXPECT_EQ(atlas_->add(U"狙击"), 0u);
  const app::Glyph& g = atlas_->glyph(U'狙');
  EXPECT_TRUE(g.drawn);
  EXPECT_GT(g.advance, 20);
  // Some texel of the glyph is inked.
  int x0 = static_cast<int>(g.u0 * app::GlyphAtlas::kSide),
      x1 = static_cast<int>(g.u1 * app::GlyphAtlas::kSide);
  // The texture coordinates run from 0 to 1 over the atlas side, so multiplying by kSide gives
  // texel rows. Rows of pixels() are kSide bytes apart.
  int y0 = static_cast<int>(g.v0 * app::GlyphAtlas::kSide),
      y1 = static_cast<int>(g.v1 * app::GlyphAtlas::kSide);
  int inked = 0;
  for (int y = y0; y < y1; ++y)
    for (int x = x0; x < x1; ++x)
      inked += atlas_->pixels()[static_cast<size_t>(y) * app::GlyphAtlas::kSide + x] > 128;
  EXPECT_GT(inked, 50);
}

}  // namespace
