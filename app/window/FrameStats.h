// Frame times of a window session and the closing line `--stats` prints.
#pragma once

#include <string>
#include <vector>

namespace app {

class FrameStats {
 public:
  void add(double milliseconds) { frames_.push_back(milliseconds); }
  size_t count() const { return frames_.size(); }
  // Forgets the frames so far: the times from here on are measured afresh.
  void clear() { frames_.clear(); }
  double median() const { return percentile(0.5); }
  // The time that `fraction` of the frames took at most (nearest rank).
  double percentile(double fraction) const;
  // "frames N, median X ms, p95 Y ms, Z fps" with the rate from the median.
  std::string line() const;

 private:
  std::vector<double> frames_;
};

}  // namespace app
