// `sniper autoplay --scheme workshop`: the bot plays the 22 missions of the workshop scheme in the
// scene "main_scene" through the controls a player uses, guided by each mission's solution block
// (assets/workshop/wNN.json), and reads the outcome off the older result screen.
#pragma once

#include <filesystem>
#include <iosfwd>
#include <string>
#include <vector>

namespace app {

inline constexpr int kWorkshopMissions = 22;  // numbered 1 to 22

// What the bot does in a mission: play its solution, shoot the person its solution names as the
// wrong one, or fire no shot at all and watch.
enum class WorkshopPlan { solution, wrong_person, no_shot };

struct WorkshopResult {
  int mission = 0;  // 1 to 22
  // "complete", "failed", or "playing" when the result screen showed nothing.
  std::string outcome = "playing";
  int shots = 0;
  double game_time = 0;
  int coins = 0;
  std::string why;  // what stopped the bot, if anything did
};

// Plays mission `number` (1 to 22) in an App of its own: up to `seconds` of game time after the
// last shot for the result to come up.
WorkshopResult play_workshop_mission(const std::filesystem::path& assets_dir, int number, WorkshopPlan plan,
                                     uint32_t seed, const std::filesystem::path& data_dir = {},
                                     double seconds = 40);

// The missions to play (empty: all 22), one line each and the summary "N won, M lost".
int run_workshop_autoplay(const std::filesystem::path& assets_dir, const std::filesystem::path& data_dir,
                          const std::vector<int>& missions, int jobs, uint32_t seed, std::ostream& out,
                          std::ostream& err);

}  // namespace app
