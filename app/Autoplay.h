// `sniper autoplay`: a bot that plays missions through the same controls a player uses — it taps
// the briefing's close button, moves the zoom slider, turns the view with the look axes and presses
// the fire control — guided by each mission's solution block, never by writing game state.
#pragma once

#include <filesystem>
#include <iosfwd>
#include <string>
#include <vector>

namespace app {

struct AutoplayOptions {
  std::filesystem::path assets_dir;
  // Empty: each mission starts from a store in memory. Otherwise the missions are played one after
  // another on the saved progress in this folder, each seeing what the one before it saved.
  std::filesystem::path data_dir;
  std::vector<int> missions;  // empty: every built mission
  bool new_player = false;
  int jobs = 1;
  uint32_t seed = 1;
};

struct MissionResult {
  int mission = 0;
  bool won = false;
  int shots = 0;
  double game_time = 0;
  int coins = 0;
  std::string why;  // what went wrong, when lost
};

// Plays one mission in an App of its own, with its progress in `data_dir` when one is given (a
// mission whose progress could not be saved there counts as lost).
MissionResult play_mission(const std::filesystem::path& assets_dir, int mission, bool new_player,
                           uint32_t seed, const std::filesystem::path& data_dir = {});
// The missions whose templates are built (not placeholders) and carry a solution.
std::vector<int> built_missions(const std::filesystem::path& assets_dir);
int run_autoplay(const AutoplayOptions& options, std::ostream& out, std::ostream& err);

}  // namespace app
