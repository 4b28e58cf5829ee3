// Integer arithmetic that stops at the type's limits instead of wrapping: coins, scores, ammunition
// and counters that a long-lived save can push to the edge keep the largest (or smallest) value.
#pragma once

#include <limits>

namespace eng {

constexpr int saturating_add(int a, int b) {
  int sum = 0;
  if (!__builtin_add_overflow(a, b, &sum)) return sum;
  return b > 0 ? std::numeric_limits<int>::max() : std::numeric_limits<int>::min();
}

constexpr int saturating_mul(int a, int b) {
  int product = 0;
  if (!__builtin_mul_overflow(a, b, &product)) return product;
  return (a < 0) == (b < 0) ? std::numeric_limits<int>::max() : std::numeric_limits<int>::min();
}

}  // namespace eng
