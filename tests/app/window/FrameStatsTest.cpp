#include <gtest/gtest.h>

#include "app/window/FrameStats.h"

namespace {

TEST(FrameStats, MedianAndNinetyFifthPercentileByNearestRankWithTheRateFromTheMedian) {
  app::FrameStats s;
  EXPECT_EQ(s.line(), "frames 0, median 0.00 ms, p95 0.00 ms, 0.0 fps");
  // 20 frames: 1 .. 19 ms and one slow frame of 100 ms.
  for (int i = 1; i < 20; ++i) s.add(i);
  s.add(100);
  EXPECT_EQ(s.median(), 10);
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
  EXPECT_EQ(s.line(), "frames 3, median 8.00 ms, p95 12.00 ms, 125.0 fps");
}

}  // namespace
