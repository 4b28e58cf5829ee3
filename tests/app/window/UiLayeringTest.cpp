// The layering rule: the topmost backdrop that covers the screen and catches the pointer is the
// bottom of what shows; anything less (a see-through briefing veil, a banner, a fade that lets
// the pointer through, a picture inside a scroll view) hides nothing. Texts are never drawn below
// the minimum size.
#include <gtest/gtest.h>

#include <vector>

#include "app/window/UiLayering.h"
#include "app/window/UiRenderer.h"

namespace {

using app::UiLayering;
using eng::Rect;
using eng::Vec2;

const Vec2 kLayeringScreen{1280, 720};
const Rect kWhole{0, 0, 1280, 720};

// A layer needs all three properties at once: it spans the screen, catches the pointer and is
// opaque enough. Each failing case below breaks one of them.
TEST(UiLayering, OnlyAnOpaqueEnoughFullScreenPointerCatcherCovers) {
  struct Case {
    const char* what;
    UiLayering::Layer layer;
    bool covers;
  };
  // The rectangle tolerance in numbers: the backdrop at 0.4 with width 1279.2 ends at 1279.6,
  // leaving 0.4 pixels open on each side, and still covers. For opacity, 0.8 passes and 0.125 does
  // not.
  const Case cases[] = {
      {"a result panel's backdrop", {kWhole, true, 0.88f}, true},
      {"the loading panel", {kWhole, true, 1.0f}, true},
      {"a backdrop laid out half a pixel short", {{0.4f, 0.3f, 1279.2f, 719.4f}, true, 0.8f}, true},
      {"the briefing's see-through veil", {kWhole, true, 0.125f}, false},
      {"the white fade lets the pointer through", {kWhole, false, 1.0f}, false},
      {"a banner across the top", {{0, 650, 1280, 70}, true, 0.9f}, false},
      {"a card in the middle", {{60, 16, 1160, 250}, true, 0.85f}, false},
      {"a panel one pixel short of the right edge", {{0, 0, 1278, 720}, true, 0.9f}, false},
      {"not a picture", {kWhole, true, 0}, false},
  };
  for (const Case& c : cases) EXPECT_EQ(UiLayering::covers(c.layer, kLayeringScreen), c.covers) << c.what;
}

// first_shown returns the index of the layer drawing starts from. Layers before it are hidden, and
// 0 means that everything is drawn, which is also the answer for an empty list.
TEST(UiLayering, DrawingStartsAtTheTopmostCoveringBackdrop) {
  const UiLayering::Layer hud{{1100, 640, 160, 60}, false, 1};
  // The scope fills the screen at full opacity but lets the pointer through, so it must never hide
  // the layers before it.
  const UiLayering::Layer scope{kWhole, false, 1};
  const UiLayering::Layer complete{kWhole, true, 0.88f};
  const UiLayering::Layer reward{kWhole, true, 0.78f};
  const UiLayering::Layer title{{290, 570, 700, 70}, false, 0};
  const UiLayering::Layer veil{kWhole, true, 0.1f};
  struct Case {
    const char* what;
    std::vector<UiLayering::Layer> layers;
    size_t first;
  };
  // Where several layers cover, the last one wins: with completion at 2 and reward at 4 the answer
  // is 4. Layers after the covering one do not move the start, so a panel at index 0 gives 0.
  const Case cases[] = {
      {"nothing drawn", {}, 0},
      {"play: the HUD and the scope all show", {scope, hud, hud}, 0},
      {"the completion panel over the HUD", {scope, hud, complete, title}, 2},
      {"the reward panel over the completion panel", {scope, hud, complete, title, reward, title}, 4},
      {"a see-through veil over the HUD", {scope, hud, veil, title}, 0},
      {"widgets drawn after a panel stay", {complete, title, hud}, 0},
  };
  for (const Case& c : cases)
    EXPECT_EQ(UiLayering::first_shown(c.layers, kLayeringScreen), c.first) << c.what;
}

TEST(UiRendererText, NoRunIsDrawnBelowTheMinimumSize) {
  const std::vector<eng::TextRun> runs{{"85", eng::Color::white(), 22},
                                       {" 英尺", eng::Color::white(), 10},
                                       {"x", eng::Color::white(), 14},
                                       {"y", eng::Color::white(), 0}};
  const std::vector<eng::TextRun> shown = app::UiRenderer::readable(runs);
  // Small runs are enlarged, not dropped, so the counts match. The loop below indexes both lists
  // and relies on this.
  ASSERT_EQ(shown.size(), runs.size());
  // Sizes 10 and 0 are raised to 14, 14 itself stays, and 22 is left alone.
  const int want[] = {22, 14, 14, 14};
  for (size_t i = 0; i < runs.size(); ++i) {
    EXPECT_EQ(shown[i].size, want[i]) << "run " << i;
    EXPECT_EQ(shown[i].utf8, runs[i].utf8);
  }
}

}  // namespace
