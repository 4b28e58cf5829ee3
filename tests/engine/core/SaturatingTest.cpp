// Saturating arithmetic: sums and products that would wrap stop at the int limits.
#include <gtest/gtest.h>

#include <climits>

#include "engine/core/Saturating.h"

namespace {

// Runs saturating_add and saturating_mul over pairs at and around the int limits and compares them
// with a table.
TEST(SaturatingTest, SumsAndProductsStopAtTheIntLimits) {
  struct Case {
    int a, b, sum, product;
  };
  // For example, INT_MAX / 2 + 1 is 1073741824, and doubled it is one past INT_MAX, so the product
  // stops there while the sum is exact.
  const Case cases[] = {
      {2, 3, 5, 6},
      {-4, 3, -1, -12},
      {INT_MAX, 0, INT_MAX, 0},
      {INT_MAX, 1, INT_MAX, INT_MAX},
      {INT_MAX, INT_MAX, INT_MAX, INT_MAX},
      {INT_MAX - 1, 1, INT_MAX, INT_MAX - 1},
      {INT_MIN, -1, INT_MIN, INT_MAX},
      {INT_MIN, INT_MIN, INT_MIN, INT_MAX},
      {INT_MAX, INT_MIN, -1, INT_MIN},
      {INT_MAX / 2 + 1, 2, INT_MAX / 2 + 3, INT_MAX},
      {-(INT_MAX / 2) - 2, 2, -(INT_MAX / 2), INT_MIN},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.a) + ", " + std::to_string(c.b));
    EXPECT_EQ(eng::saturating_add(c.a, c.b), c.sum);
    // Swapping the operands must change nothing.
    EXPECT_EQ(eng::saturating_add(c.b, c.a), c.sum);
    EXPECT_EQ(eng::saturating_mul(c.a, c.b), c.product);
    EXPECT_EQ(eng::saturating_mul(c.b, c.a), c.product);
  }
}

}  // namespace
