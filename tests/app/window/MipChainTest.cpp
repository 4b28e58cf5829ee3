// The glyph atlas's smaller pictures, made for the rows that changed.
#include <gtest/gtest.h>

#include <vector>

#include "app/window/MipChain.h"

namespace {

// Every texel of every level is the rounded mean of the four under it.
void expect_means(const app::MipChain& chain, const std::vector<uint8_t>& level0) {
  const uint8_t* above = level0.data();
  for (int level = 1; level < chain.levels(); ++level) {
    const int s = chain.side_of(level), as = chain.side_of(level - 1);
    const std::vector<uint8_t>& px = chain.pixels(level);
    for (int y = 0; y < s; ++y)
      for (int x = 0; x < s; ++x) {
        int sum = above[(2 * y) * as + 2 * x] + above[(2 * y) * as + 2 * x + 1] +
                  above[(2 * y + 1) * as + 2 * x] + above[(2 * y + 1) * as + 2 * x + 1];
        ASSERT_EQ(px[static_cast<size_t>(y * s + x)], (sum + 2) / 4)
            << "level " << level << " at " << x << "," << y;
      }
    above = px.data();
  }
}

TEST(MipChain, EachLevelIsTheMeanOfTheOneAboveDownToOneTexel) {
  app::MipChain chain(16);
  EXPECT_EQ(chain.levels(), 5);
  EXPECT_EQ(chain.side_of(4), 1);
  std::vector<uint8_t> pic(16 * 16);
  for (size_t i = 0; i < pic.size(); ++i) pic[i] = static_cast<uint8_t>((i * 37) % 251);
  std::vector<int> f, e;
  chain.update(pic.data(), 0, 16, f, e);
  expect_means(chain, pic);
  EXPECT_EQ(f, (std::vector<int>{0, 0, 0, 0, 0}));
  EXPECT_EQ(e, (std::vector<int>{16, 8, 4, 2, 1}));
}

// Only the rows under a change are made again, and those are all that the change reaches.
TEST(MipChain, AChangeInSomeRowsRemakesJustTheRowsUnderThem) {
  struct Case {
    int first, end;
    std::vector<int> rows_first, rows_end;
  };
  const Case cases[] = {
      {5, 6, {5, 2, 1, 0, 0}, {6, 3, 2, 1, 1}},
      {4, 12, {4, 2, 1, 0, 0}, {12, 6, 3, 2, 1}},
      {15, 16, {15, 7, 3, 1, 0}, {16, 8, 4, 2, 1}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "rows " << c.first << " to " << c.end);
    app::MipChain chain(16);
    std::vector<uint8_t> pic(16 * 16, 0);
    std::vector<int> f, e;
    chain.update(pic.data(), 0, 16, f, e);
    for (int y = c.first; y < c.end; ++y)
      for (int x = 0; x < 16; ++x)
        pic[static_cast<size_t>(y * 16 + x)] = static_cast<uint8_t>(40 + x * 9 + y);
    chain.update(pic.data(), c.first, c.end, f, e);
    EXPECT_EQ(f, c.rows_first);
    EXPECT_EQ(e, c.rows_end);
    expect_means(chain, pic);
  }
}

}  // namespace
