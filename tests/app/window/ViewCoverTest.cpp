/*
 * Checks that full-screen flat layers can be taken out of a 2D batch and replaced by one veil over
 * the scene, and how much of the scene then remains to be seen. Test layers become triangles in
 * batch_of, and blend_at paints those triangles over a colour in plain arithmetic. Folding changes
 * the batch it is given, so the picture test keeps a copy and compares the old batch over the bare
 * scene with the folded one over the veiled scene. The other tests check the open rectangle and
 * which shapes count as covering at all.
 */
#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <optional>
#include <vector>

#include "app/window/ViewCover.h"

namespace {

using app::Batch2D;
using eng::Color;
using eng::Rect;
using eng::Vec2;

const Vec2 kCoverScreen{800, 600};
const Rect kCoverWhole{0, 0, 800, 600};

struct Layer {
  Rect rect;
  Color color;
  bool clipped = false;
};

// The clip is a state of the batch that applies to what is added next, so it is set anew for each
// layer and cleared at the end.
Batch2D batch_of(const std::vector<Layer>& layers) {
  Batch2D b;
  for (const Layer& l : layers) {
    if (l.clipped)
      b.clip_to({0, 0, 400, 600});
    else
      b.no_clip();
    b.rect(l.rect, l.color);
  }
  b.no_clip();
  return b;
}

using Rgb = std::array<float, 3>;

// The point is inside when it lies on the same side of all three edges. Either winding is
// accepted, and points on an edge count as inside.
bool inside(const Batch2D::Vertex* t, Vec2 p) {
  auto side = [&](const Batch2D::Vertex& a, const Batch2D::Vertex& b) {
    return (b.x - a.x) * (p.y - a.y) - (b.y - a.y) * (p.x - a.x);
  };
  float d0 = side(t[0], t[1]), d1 = side(t[1], t[2]), d2 = side(t[2], t[0]);
  // A triangle without area is rejected: if its corners coincide, all three side values are 0 and
  // would pass the test below.
  bool area = std::fabs((t[1].x - t[0].x) * (t[2].y - t[0].y) - (t[2].x - t[0].x) * (t[1].y - t[0].y)) > 0;
  return area && ((d0 >= 0 && d1 >= 0 && d2 >= 0) || (d0 <= 0 && d1 <= 0 && d2 <= 0));
}

// The colour at `p` of the batch blended over `under`, one triangle at a time as the overlay does
// (clips ignored: the cases keep clipped layers away from the points looked at).
Rgb blend_at(const Batch2D& b, Vec2 p, Rgb under) {
  const auto& v = b.vertices();
  for (size_t i = 0; i + 2 < v.size(); i += 3) {
    if (!inside(&v[i], p)) continue;
    // The first vertex's colour stands for the whole triangle, which holds because batch_of makes
    // flat rectangles only.
    float a = v[i].rgba[3] / 255.0f;
    for (int k = 0; k < 3; ++k) under[k] = v[i].rgba[k] / 255.0f * a + under[k] * (1 - a);
  }
  return under;
}

TEST(ViewCover, FoldingTheFullScreenLayersKeepsThePictureAsItWas) {
  // The veil strengths are whole 255ths, so storing them as vertex bytes loses nothing.
  const Color dim(0, 0, 0, 32 / 255.0f), flash(1, 1, 1, 64 / 255.0f), card(0.06f, 0.1f, 0.12f, 0.85f);
  struct Case {
    const char* what;
    std::vector<Layer> layers;
    int folded;
  };
  // Folding a layer that lies over a card means the card must take on its effect too. Under the
  // dimming of 32/255, the card's red of 0.06 has to come out as 0.06 * 223/255, about 0.052.
  const std::vector<Case> cases = {
      {"nothing drawn", {}, 0},
      {"a briefing's dimming over the HUD",
       {{{0, 500, 800, 100}, card}, {kCoverWhole, dim}, {{60, 16, 680, 250}, card}},
       1},
      {"a flash over everything", {{{100, 100, 50, 50}, card}, {kCoverWhole, dim}, {kCoverWhole, flash}}, 2},
      {"a layer past the screen's edge still covers it", {{{-10, -10, 820, 620}, flash}}, 1},
      {"a panel short of the screen stays a layer", {{{0, 0, 800, 500}, dim}}, 0},
      {"a clipped full-screen layer stays a layer", {{kCoverWhole, dim, true}}, 0},
  };
  const Vec2 points[] = {{120, 120}, {700, 550}, {400, 100}, {790, 590}};
  // One veil must suit whatever the scene shows, so a mixed colour and both extremes are tried.
  const Rgb scenes[] = {{0.2f, 0.5f, 0.9f}, {1, 1, 1}, {0, 0, 0}};
  for (const Case& c : cases) {
    Batch2D before = batch_of(c.layers);
    Batch2D after = before;
    app::ViewCover cover = app::fold_view_cover(after, kCoverScreen, std::nullopt);
    EXPECT_EQ(cover.folded, c.folded) << c.what;
    for (Vec2 p : points)
      for (Rgb scene : scenes) {
        Rgb want = blend_at(before, p, scene);
        // The veil's colour is already multiplied by its opacity, so it is added as it is. For the
        // dimming and then the flash, the scene keeps 223/255 * 191/255 = 0.655, so the veil's
        // opacity is 0.345 and each colour channel is 64/255.
        Rgb veiled;
        for (int k = 0; k < 3; ++k)
          veiled[k] = scene[k] * (1 - cover.veil.a) + (k == 0   ? cover.veil.r
                                                       : k == 1 ? cover.veil.g
                                                                : cover.veil.b);
        Rgb got = blend_at(after, p, veiled);
        // The tolerance of one and a half byte steps takes up the rounding of colours stored as
        // bytes.
        for (int k = 0; k < 3; ++k)
          EXPECT_NEAR(got[k], want[k], 1.5f / 255) << c.what << " at " << p.x << "," << p.y;
      }
  }
}

// `open` is the part of the view that can still be seen. An empty rectangle means none of it.
TEST(ViewCover, ANearOpaqueVeilHidesTheViewAndALensLeavesOnlyItsSquare) {
  struct Case {
    const char* what;
    std::vector<Layer> layers;
    std::optional<Rect> lens;
    Rect open;
  };
  // The limit lies between 0.9 and 0.96 opacity. Two thin layers together pass it, as they let
  // through 0.1 * 0.1 = 0.01 of the view.
  const Color solid(0.1f, 0.1f, 0.1f, 1), near(0.1f, 0.1f, 0.1f, 0.96f), thin(0.1f, 0.1f, 0.1f, 0.9f);
  const std::vector<Case> cases = {
      {"an opaque menu over everything", {{{10, 10, 20, 20}, thin}, {kCoverWhole, solid}}, std::nullopt, {}},
      {"a near-opaque layer", {{kCoverWhole, near}}, std::nullopt, {}},
      {"two see-through layers that together are near-opaque",
       {{kCoverWhole, thin}, {kCoverWhole, thin}},
       std::nullopt,
       {}},
      {"a see-through layer leaves the view", {{kCoverWhole, thin}}, std::nullopt, kCoverWhole},
      {"an opaque panel short of the screen", {{{0, 0, 800, 599}, solid}}, std::nullopt, kCoverWhole},
      {"a lens inside the window", {}, Rect{100, 0, 600, 600}, {100, 0, 600, 600}},
      {"a lens past the window's edge", {}, Rect{-100, -100, 1000, 1000}, kCoverWhole},
      {"an opaque screen over a lens", {{kCoverWhole, solid}}, Rect{100, 0, 600, 600}, {}},
  };
  for (const Case& c : cases) {
    Batch2D b = batch_of(c.layers);
    // The lens is cut to the window: from -100 to 900 both ways it leaves the whole 800 x 600. A
    // covering opaque layer overrides it and leaves nothing open.
    app::ViewCover cover = app::fold_view_cover(b, kCoverScreen, c.lens);
    EXPECT_EQ(cover.open, c.open) << c.what;
  }
}

TEST(ViewCover, OnlyARectangleOfOneFlatColourOverTheWholeScreenCovers) {
  Batch2D b;
  b.rect(kCoverWhole, Color(0, 0, 0, 0.5f));
  EXPECT_TRUE(app::covers_screen(b, 0, kCoverScreen));
  EXPECT_FALSE(app::covers_screen(b, 3, kCoverScreen));  // not on a quad's first corner
  // All the vertices lie on screen corners and all four corners occur, so looking at corners alone
  // would accept this shape. The point (400, 550) is in neither triangle, as both reach only y =
  // 300 there.
  Batch2D fan;
  // Two triangles on the screen's corners that leave a part of it open.
  fan.triangle({0, 0}, {800, 0}, {800, 600}, Color(0, 0, 0, 1));
  fan.triangle({0, 0}, {800, 0}, {0, 600}, Color(0, 0, 0, 1));
  EXPECT_FALSE(app::covers_screen(fan, 0, kCoverScreen));
  // A veil has a single colour, so a quad whose corners differ cannot be folded into it.
  Batch2D shaded;
  shaded.gradient_quad({0, 0}, {800, 0}, {800, 600}, {0, 600}, Color(0, 0, 0, 1), Color(0, 0, 0, 1),
                       Color(1, 1, 1, 1), Color(1, 1, 1, 1));
  EXPECT_FALSE(app::covers_screen(shaded, 0, kCoverScreen));
  // A glyph quad takes its shape from a texture, so its rectangle and colour do not show that it
  // fills the screen.
  Batch2D glyph;
  glyph.glyph(kCoverWhole, 0, 0, 1, 1, Color(1, 1, 1, 1));
  EXPECT_FALSE(app::covers_screen(glyph, 0, kCoverScreen));
}

}  // namespace
