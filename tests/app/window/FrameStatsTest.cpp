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

}  // namespace
