// The smaller pictures of a square greyscale texture (the glyph atlas), each half the side of the
// one above, every texel the mean of the four under it. Made on the CPU for just the rows that
// changed: a software renderer's own mipmap making redoes the whole texture and, on its first use,
// builds its drawing code too, which cost the first frame about 90 ms.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

namespace app {

class MipChain {
 public:
  // `side` a power of two; level 0 is the caller's picture, levels 1 .. log2(side) are kept here.
  explicit MipChain(int side);

  int side() const { return side_; }
  int levels() const { return static_cast<int>(levels_.size()) + 1; }
  int side_of(int level) const { return side_ >> level; }
  // The pixels of `level` (1 or more), its rows top to bottom.
  const std::vector<uint8_t>& pixels(int level) const { return levels_[static_cast<size_t>(level - 1)]; }

  // Level 0's rows [first, end) changed (it holds side * side bytes): the levels below are made
  // again where they depend on them. `rows_first` / `rows_end` give, per level, the rows that
  // changed (index 0 is [first, end) itself).
  void update(const uint8_t* level0, int first, int end, std::vector<int>& rows_first,
              std::vector<int>& rows_end);

 private:
  int side_;
  std::vector<std::vector<uint8_t>> levels_;
};

}  // namespace app
