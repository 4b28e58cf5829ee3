#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>

#include "app/window/RenderScaleGovernor.h"

namespace {

using app::RenderScaleGovernor;

// A frame whose cost is a fixed part plus a part that grows with the pixels drawn; under vsync a
// frame that is done early still takes the whole period.
struct FrameModel {
  double fixed_ms;
  double pixel_ms;  // the pixels' part at the full resolution
  bool vsync;
  double at(float scale, double period) const {
    double ms = fixed_ms + pixel_ms * scale * scale;
    return vsync ? std::ceil(ms / period - 1e-9) * period : ms;
  }
};

struct Settling {
  const char* what;
  FrameModel model;
  int fps;
  float expected;  // the scale it settles at
};

TEST(RenderScaleGovernor, SettlesAtTheLargestScaleThatHoldsTheRate) {
  const Settling cases[] = {
      {"quick frames stay at the full resolution", {1, 5, false}, 60, 1.0f},
      {"long frames step down to what fits", {2, 20, false}, 60, 0.75f},
      {"far too long frames stop at the lowest step", {10, 60, false}, 60, 0.5f},
      {"under vsync the steps are tried until one fails", {2, 20, true}, 60, 0.75f},
      {"a lower rate leaves room for more pixels", {2, 20, false}, 30, 1.0f},
      {"no rate of its own is judged against 60", {2, 20, false}, 0, 0.75f},
  };
  for (const Settling& c : cases) {
    RenderScaleGovernor g;
    double period = 1000.0 / (c.fps > 0 ? c.fps : 60);
    float scale = g.scale();
    for (int i = 0; i < 20000; ++i) scale = g.add_frame(c.model.at(scale, period), c.fps);
    // Judged over the last stretch: the scale it holds most of the time.
    int at_expected = 0;
    for (int i = 0; i < 4000; ++i) {
      at_expected += scale == c.expected;
      scale = g.add_frame(c.model.at(scale, period), c.fps);
    }
    EXPECT_GT(at_expected, 3600) << c.what << ": ends at " << scale;
  }
}

TEST(RenderScaleGovernor, UnderVsyncFailedTriesComeLessAndLessOften) {
  RenderScaleGovernor g;
  FrameModel model{2, 20, true};
  const double period = 1000.0 / 60;
  float scale = g.scale();
  int changes_early = 0, changes_late = 0;
  for (int i = 0; i < 40000; ++i) {
    float next = g.add_frame(model.at(scale, period), 60);
    if (next != scale) (i < 4000 ? changes_early : changes_late) += 1;
    scale = next;
  }
  // Each try up and its step back is two changes; later tries wait up to kMaxWait windows.
  int most_late = 2 * (36000 / (RenderScaleGovernor::kWindow * RenderScaleGovernor::kMaxWait) + 1);
  EXPECT_LE(changes_late, most_late);
  EXPECT_GT(changes_early, 0);
}

TEST(RenderScaleGovernor, ChangesOnlyAtTheEndOfAWindowOfFrames) {
  RenderScaleGovernor g;
  for (int i = 1; i < RenderScaleGovernor::kWindow; ++i) EXPECT_EQ(g.add_frame(50, 60), 1.0f) << i;
  EXPECT_EQ(g.add_frame(50, 60), 0.875f);
  // One slow frame among quick ones is not a window running long.
  for (int i = 0; i < RenderScaleGovernor::kWindow; ++i) g.add_frame(i == 3 ? 80 : 14, 60);
  EXPECT_EQ(g.scale(), 0.875f);
}

TEST(RenderScaleGovernor, TheSettingReadsAutoOrAFractionFromAHalfToOne) {
  struct Case {
    const char* text;
    bool ok;
    float scale;
  };
  const Case cases[] = {{"auto", true, 0},  {"1", true, 1},     {"0.5", true, 0.5f}, {"0.75", true, 0.75f},
                        {"0.49", false, 0}, {"1.01", false, 0}, {"", false, 0},      {"Auto", false, 0},
                        {"0.8x", false, 0}, {"nan", false, 0},  {"-1", false, 0}};
  for (const Case& c : cases) {
    float scale = -7;
    EXPECT_EQ(app::parse_render_scale(c.text, scale), c.ok) << c.text;
    if (c.ok) {
      EXPECT_EQ(scale, c.scale) << c.text;
    }
  }
  for (float s : {0.0f, 0.5f, 0.625f, 1.0f}) {
    float back = -1;
    ASSERT_TRUE(app::parse_render_scale(app::format_render_scale(s), back)) << s;
    EXPECT_EQ(back, s);
  }
}

}  // namespace
