// sniper_soak: the bot plays every built mission, round after round, in one process, and the
// resident memory is sampled after each round. The first round warms the caches that live as long
// as the process; from the second round to the last the memory must stay flat (growth of at most
// 5 %), or something that every mission start or finish leaves behind is piling up.
#include <malloc.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iostream>
#include <string>
#include <vector>

#include "app/Autoplay.h"
#include "app/Paths.h"

namespace {

constexpr double kGrowthLimit = 0.05;
constexpr const char* kUsage = "usage: sniper_soak [--rounds N] [--no-limit]";

// Resident memory in bytes, after the allocator has handed back what it keeps spare, so that what
// is measured is what is still in use.
double resident_bytes() {
  ::malloc_trim(0);
  std::ifstream statm("/proc/self/statm");
  long pages = 0, resident = 0;
  statm >> pages >> resident;
  return static_cast<double>(resident) * static_cast<double>(::sysconf(_SC_PAGESIZE));
}

double mib(double bytes) { return bytes / (1024.0 * 1024.0); }

}  // namespace

int main(int argc, char** argv) {
  int rounds = 20;
  bool limit = true;
  for (int i = 1; i < argc; ++i) {
    const std::string a = argv[i];
    if (a == "--rounds" && i + 1 < argc) {
      char* end = nullptr;
      errno = 0;
      const long v = std::strtol(argv[++i], &end, 10);
      if (errno != 0 || *end != '\0' || v < 2 || v > 10000) {
        std::cerr << "sniper_soak: --rounds needs a whole number from 2 to 10000, not \"" << argv[i]
                  << "\"\n";
        return 2;
      }
      rounds = static_cast<int>(v);
    } else if (a == "--no-limit") {
      limit = false;
    } else {
      std::cerr << "sniper_soak: unexpected " << a << "\n" << kUsage << "\n";
      return 2;
    }
  }
  const auto assets = app::default_assets_dir();
  const std::vector<int> missions = app::built_missions(assets);
  if (missions.empty()) {
    std::cerr << "sniper_soak: no built mission in " << assets.string() << "\n";
    return 2;
  }
  std::vector<double> samples;
  int lost = 0;
  for (int round = 1; round <= rounds; ++round) {
    int won = 0;
    for (int m : missions) {
      const app::MissionResult r = app::play_mission(assets, m, false, static_cast<uint32_t>(round));
      if (r.won) {
        ++won;
      } else {
        ++lost;
        std::cout << "round " << round << ": mission " << m << " lost (" << r.why << ")\n";
      }
    }
    samples.push_back(resident_bytes());
    std::printf("round %d: %d of %zu won, resident %.2f MiB\n", round, won, missions.size(),
                mib(samples.back()));
    std::fflush(stdout);
  }
  const double growth = (samples.back() - samples[1]) / samples[1];
  std::printf("resident memory from round 2 to round %d: %.2f MiB to %.2f MiB, %+.2f %% (limit %s)\n", rounds,
              mib(samples[1]), mib(samples.back()), growth * 100, limit ? "5 %" : "not checked");
  if (lost > 0) std::printf("%d missions lost\n", lost);
  return lost == 0 && (!limit || growth <= kGrowthLimit) ? 0 : 1;
}
