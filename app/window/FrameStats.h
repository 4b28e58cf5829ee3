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
  // How the frames spread over whole milliseconds, "7 ms 12, 8 ms 40, 12 ms 31": each millisecond
  // a frame took (rounded down) with the number of frames that took it, fastest first. A frame
  // rate with two humps shows as two clusters.
  std::string spread() const;

 private:
  std::vector<double> frames_;
};

}  // namespace app
