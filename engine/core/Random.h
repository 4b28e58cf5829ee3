// The one seeded random generator of an App: the same seed replays the same game.
#pragma once

#include <cstdint>
#include <random>

namespace eng {

class Random {
 public:
  explicit Random(uint32_t seed = 1) : gen_(seed) {}
  void seed(uint32_t s) { gen_.seed(s); }
  // Integer in [lo, hi); lo when the range is empty.
  int range(int lo, int hi) {
    if (hi <= lo) return lo;
    return std::uniform_int_distribution<int>(lo, hi - 1)(gen_);
  }
  // Float in [lo, hi].
  float range(float lo, float hi) {
    if (hi <= lo) return lo;
    return lo + (hi - lo) * value();
  }
  // Float in [0, 1].
  float value() { return static_cast<float>(gen_() & 0xffffff) / static_cast<float>(0xffffff); }

 private:
  std::mt19937 gen_;
};

}  // namespace eng
