// `sniper run --mission N [--frames F]`: the mission scene without a window, for servers, CI and
// profiling. Prints one line per second of game time and a closing line with the frame cost.
#pragma once

#include <filesystem>
#include <iosfwd>

namespace app {

struct RunOptions {
  std::filesystem::path assets_dir;
  std::filesystem::path data_dir;  // empty: the saved progress stays in memory
  int mission = 0;
  int frames = -1;  // -1: until the mission ends (at most ten minutes of game time)
  bool new_player = false;
};

int run_headless(const RunOptions& options, std::ostream& out, std::ostream& err);

}  // namespace app
