// `sniper autoplay --scheme stages`: a bot that plays the timed stages through the controls a player
// uses — the zoom slider, the look axes and the fire control. It reads where each guard walks to lead
// its aim (the bullet takes its time), but it changes nothing in the game except by that input.
#pragma once

#include <cstdint>
#include <filesystem>
#include <iosfwd>
#include <string>
#include <vector>

namespace eng {
class App;
}

namespace app {

struct StagesAutoplayOptions {
  std::filesystem::path assets_dir;
  std::vector<int> stages;  // 1 to 50; empty: every stage
  int jobs = 1;
  uint32_t seed = 1;
};

struct StageResult {
  int stage = 0;
  bool won = false;
  int shots = 0;
  double game_time = 0;
  std::string why;  // what went wrong, when lost
};

// What the stage's play controller shows: "playing", "complete" or "failed".
const char* stage_outcome(eng::App& app);
// Plays one stage in an App of its own, its store in memory.
StageResult play_stage(const std::filesystem::path& assets_dir, int stage, uint32_t seed);
int run_stages_autoplay(const StagesAutoplayOptions& options, std::ostream& out, std::ostream& err);
// The command line after "autoplay" when it names --scheme stages.
int run_stages_autoplay_cmd(const std::filesystem::path& assets_dir, const std::vector<std::string>& args,
                            std::ostream& out, std::ostream& err);

}  // namespace app
