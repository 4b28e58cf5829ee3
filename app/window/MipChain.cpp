/*
 * Keeps the reduced copies of a square picture and remakes just the rows touched by a change.
 * update() works downwards, as each level is averaged from the one made just before it, and hands
 * back the row ranges for the caller to upload.
 */
#include "app/window/MipChain.h"

#include <algorithm>

namespace app {

MipChain::MipChain(int side) : side_(side) {
  for (int s = side / 2; s >= 1; s /= 2)
    levels_.emplace_back(static_cast<size_t>(s) * static_cast<size_t>(s), 0);
}

void MipChain::update(const uint8_t* level0, int first, int end, std::vector<int>& rows_first,
                      std::vector<int>& rows_end) {
  rows_first.assign(1, std::clamp(first, 0, side_));
  rows_end.assign(1, std::clamp(end, 0, side_));
  const uint8_t* above = level0;
  int above_side = side_;
  for (size_t k = 0; k < levels_.size(); ++k) {
    const int s = above_side / 2;
    // A row here is made from two rows above: it changed when either of them did.
    const int f = rows_first.back() / 2;
    // Rounded up so a half-covered pair counts: rows [3, 5) become [1, 3), then [0, 2). An empty
    // [0, 0) stays empty at every level.
    const int e = std::max(f, (rows_end.back() + 1) / 2);
    uint8_t* out = levels_[k].data();
    for (int y = f; y < e; ++y) {
      const uint8_t* a = above + static_cast<size_t>(2 * y) * static_cast<size_t>(above_side);
      const uint8_t* b = a + above_side;
      uint8_t* o = out + static_cast<size_t>(y) * static_cast<size_t>(s);
      // Adding 2 rounds to nearest: texels 0, 0, 0, 3 give 1, not 0.
      for (int x = 0; x < s; ++x)
        o[x] = static_cast<uint8_t>((a[2 * x] + a[2 * x + 1] + b[2 * x] + b[2 * x + 1] + 2) / 4);
    }
    rows_first.push_back(f);
    rows_end.push_back(e);
    above = out;
    above_side = s;
  }
}

}  // namespace app
