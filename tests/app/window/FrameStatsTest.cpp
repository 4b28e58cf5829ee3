/*
 * Feeds known frame times in milliseconds to a fresh FrameStats per test or case, then checks the
 * median, percentiles, summary line and whole-millisecond spread computed from them.
 */
#include <gtest/gtest.h>

#include <vector>

#include "app/window/FrameStats.h"

namespace {

TEST(FrameStats, MedianAndNinetyFifthPercentileByNearestRankWithTheRateFromTheMedian) {
  app::FrameStats s;
  EXPECT_EQ(s.line(), "frames 0, median 0.00 ms, p95 0.00 ms, 0.0 fps");
  // 20 frames: 1 .. 19 ms and one slow frame of 100 ms.
  for (int i = 1; i < 20; ++i) s.add(i);
  s.add(100);
  EXPECT_EQ(s.median(), 10);
  // Nearest rank picks a real sample: 0.95 of 20 is the 19th smallest, 19 ms, so the single 100 ms
  // frame shows only at 1.0.
  EXPECT_EQ(s.percentile(0.95), 19);
  EXPECT_EQ(s.percentile(1.0), 100);
  EXPECT_EQ(s.line(), "frames 20, median 10.00 ms, p95 19.00 ms, 100.0 fps");
}

TEST(FrameStats, ClearingForgetsTheEarlierFramesSoOnlyLaterOnesCount) {
  app::FrameStats s;
  for (int i = 0; i < 50; ++i) s.add(200);  // a slow start, e.g. while the mission loads
  s.clear();
  EXPECT_EQ(s.count(), 0u);
  EXPECT_EQ(s.line(), "frames 0, median 0.00 ms, p95 0.00 ms, 0.0 fps");
  for (int i = 1; i <= 3; ++i) s.add(i * 4);
  EXPECT_EQ(s.median(), 8);
  // With three samples 0.95 * 3 = 2.85 rounds up to the third, 12 ms, and 1000 / 8 gives 125 fps.
  EXPECT_EQ(s.line(), "frames 3, median 8.00 ms, p95 12.00 ms, 125.0 fps");
}

TEST(FrameStats, TheSpreadCountsFramesPerWholeMillisecondSoTwoHumpsShow) {
  struct Case {
    std::vector<double> frames;
    const char* spread;
  };
  const Case cases[] = {
      {{}, ""},
      {{8.2, 12.9, 8.7, 12.1, 8.0}, "8 ms 3, 12 ms 2"},
      {{0.4, 150.0, 9.99}, "0 ms 1, 9 ms 1, 150 ms 1"},
  };
  for (const Case& c : cases) {
    app::FrameStats s;
    for (double ms : c.frames) s.add(ms);
    EXPECT_EQ(s.spread(), c.spread);
  }
}

}  // namespace
