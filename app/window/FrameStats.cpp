/*
 * Works its figures out on request from the raw frame times, sorting a copy so that the recorded
 * order stays.
 */
#include "app/window/FrameStats.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <map>

namespace app {

double FrameStats::percentile(double fraction) const {
  if (frames_.empty()) return 0;
  std::vector<double> sorted = frames_;
  std::sort(sorted.begin(), sorted.end());
  // Ranks count from 1: 0.95 of 10 frames gives ceil(9.5) = 10, index 9, the slowest; a fraction
  // of 0 gives the fastest.
  double rank = std::ceil(std::clamp(fraction, 0.0, 1.0) * static_cast<double>(sorted.size()));
  size_t i = rank < 1 ? 0 : static_cast<size_t>(rank) - 1;
  return sorted[std::min(i, sorted.size() - 1)];
}

std::string FrameStats::line() const {
  double med = median();
  double fps = med > 0 ? 1000.0 / med : 0;
  char buf[128];
  std::snprintf(buf, sizeof buf, "frames %zu, median %.2f ms, p95 %.2f ms, %.1f fps", frames_.size(), med,
                percentile(0.95), fps);
  return buf;
}

std::string FrameStats::spread() const {
  // The map runs in key order, which puts the fastest first; 7.9 ms counts under 7.
  std::map<long, int> counts;
  for (double ms : frames_) ++counts[static_cast<long>(std::floor(std::max(ms, 0.0)))];
  std::string out;
  char part[48];
  for (const auto& [ms, n] : counts) {
    std::snprintf(part, sizeof part, "%s%ld ms %d", out.empty() ? "" : ", ", ms, n);
    out += part;
  }
  return out;
}

}  // namespace app
