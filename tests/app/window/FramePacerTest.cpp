#include <gtest/gtest.h>

#include "app/window/FramePacer.h"

namespace {

using Clock = app::FramePacer::Clock;
using std::chrono::microseconds;

long long us_after(Clock::time_point start, Clock::time_point t) {
  return std::chrono::duration_cast<microseconds>(t - start).count();
}

TEST(FramePacer, QuickFramesWaitForASteadyBeatOfTheTargetRate) {
  app::FramePacer pacer;
  Clock::time_point t0{};
  // Frames that take 4 ms start every 1/50 s, measured from the first frame's end.
  Clock::time_point next = pacer.next_start(50, t0 + microseconds(4000));
  EXPECT_EQ(us_after(t0, next), 24000);
  next = pacer.next_start(50, next + microseconds(4000));
  EXPECT_EQ(us_after(t0, next), 44000);
  // A frame ending a little later keeps the beat; the wait is shorter.
  next = pacer.next_start(50, next + microseconds(15000));
  EXPECT_EQ(us_after(t0, next), 64000);
}

TEST(FramePacer, ALateFrameStartsTheBeatAgainInsteadOfHurrying) {
  app::FramePacer pacer;
  Clock::time_point t0{};
  Clock::time_point next = pacer.next_start(50, t0);
  EXPECT_EQ(us_after(t0, next), 20000);
  // This frame took 70 ms: the next one starts at once, and the beat goes on from there.
  Clock::time_point late_end = next + microseconds(70000);
  next = pacer.next_start(50, late_end);
  EXPECT_EQ(next, late_end);
  next = pacer.next_start(50, next + microseconds(1000));
  EXPECT_EQ(us_after(late_end, next), 20000);
}

TEST(FramePacer, NoTargetMeansNoWaitingAndAFreshBeatWhenATargetComes) {
  app::FramePacer pacer;
  Clock::time_point t0{};
  EXPECT_EQ(pacer.next_start(0, t0 + microseconds(5)), t0 + microseconds(5));
  EXPECT_EQ(pacer.next_start(-1, t0 + microseconds(9)), t0 + microseconds(9));
  Clock::time_point now = t0 + microseconds(100000);
  EXPECT_EQ(us_after(now, pacer.next_start(100, now)), 10000);
}

}  // namespace
