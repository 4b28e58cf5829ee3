#include "app/Autoplay.h"

#include <algorithm>
#include <atomic>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <mutex>
#include <nlohmann/json.hpp>
#include <ostream>
#include <thread>

#include "app/Driver.h"
#include "app/GameApp.h"
#include "app/MissionStart.h"
#include "app/Paths.h"
#include "app/RifleHands.h"
#include "engine/core/App.h"
#include "engine/core/Math.h"
#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "engine/scene/GameObject.h"
#include "engine/store/PrefsStore.h"
#include "engine/touch/FireControl.h"
#include "engine/ui/Slider.h"
#include "engine/ui/UiSystem.h"
#include "game/common/Keys.h"
#include "game/mission/rifle/FPSController.h"
#include "game/mission/rifle/Gun.h"
#include "game/mission/setup/level_loading.h"
#include "game/rules/mission_briefing_script.h"

namespace app {

using namespace eng;

namespace {

struct Shot {
  std::string target;
  bool head = false;
  double wait = 0;
};

std::string template_file(const std::filesystem::path& assets, int mission) {
  char name[32];
  std::snprintf(name, sizeof name, "missions/m%02d.json", mission);
  return (assets / name).string();
}

bool read_solution(const std::filesystem::path& assets, int mission, std::vector<Shot>& shots,
                   std::string& why) {
  std::ifstream in(template_file(assets, mission));
  if (!in) {
    why = "no template " + template_file(assets, mission);
    return false;
  }
  try {
    nlohmann::json j = nlohmann::json::parse(in);
    if (j.value("placeholder", false)) {
      why = "mission not built";
      return false;
    }
    const auto& list = j.at("solution").at("shots");
    for (const auto& s : list) {
      Shot shot;
      shot.target = s.at("target").get<std::string>();
      shot.head = s.value("part", std::string("body")) == "head";
      shot.wait = s.value("wait", 0.0);
      shots.push_back(shot);
    }
  } catch (const std::exception& e) {
    why = std::string("bad solution block: ") + e.what();
    return false;
  }
  return true;
}

// The bot's hands and eyes: it reads what a player could see and works the controls.
class Bot : public RifleHands {
 public:
  explicit Bot(App& app) : RifleHands(app) {}
  bool over() override { return std::string(mission_outcome(app_)) != "playing"; }
};

}  // namespace

std::vector<int> built_missions(const std::filesystem::path& assets_dir) {
  std::vector<int> out;
  for (int m = 0; m < 49; ++m) {
    std::vector<Shot> shots;
    std::string why;
    if (read_solution(assets_dir, m, shots, why) && !shots.empty()) out.push_back(m);
  }
  return out;
}

MissionResult play_mission(const std::filesystem::path& assets_dir, int mission, bool new_player,
                           uint32_t seed, const std::filesystem::path& data_dir) {
  MissionResult r;
  r.mission = mission;
  std::vector<Shot> shots;
  if (!read_solution(assets_dir, mission, shots, r.why)) return r;
  GameOptions go;
  go.assets_dir = assets_dir;
  go.seed = seed;
  go.data_dir = data_dir;
  // run_autoplay held the build list to the whole check once; each game only reads its entries.
  go.check_scenes = false;
  auto app = make_game_app(go);
  app->log().set_sink([](LogLevel, std::string_view) {});
  // The result screen writes this at the scene's start; a game without it waits here.
  app->prefs().set_string(keys::level_failed_complete, "null");
  if (!start_mission(*app, mission, new_player)) {
    r.why = "the mission scene did not load";
    return r;
  }
  int coins_before = app->prefs().get_int(keys::coins, 0);
  Bot bot(*app);
  if (!bot.close_briefing(r.why)) return r;
  auto* briefing = game::mission_briefing_script::instance(*app);
  GameObject* level = briefing ? briefing->mylevel.get() : nullptr;
  if (!level) {
    r.why = "the briefing spawned no mission";
    return r;
  }
  for (const Shot& shot : shots) {
    if (bot.over()) break;
    if (shot.wait > 0) bot.wait_game(shot.wait);
    if (!bot.zoom_in(r.why)) break;
    GameObject* target = level->find(shot.target);
    if (!target) {
      r.why = "no \"" + shot.target + "\" in the mission";
      break;
    }
    if (!bot.wait_for(10, [&] { return bot.fire_ready() || bot.over(); })) {
      r.why = "the fire control never came back";
      break;
    }
    if (bot.over()) break;
    if (!bot.turn_to(*target, shot.head, r.why)) break;
    bot.driver().fire();
    ++r.shots;
    bot.driver().frames(2);
  }
  // The bullet camera and the result panel take their time.
  bot.wait_for(40, [&] { return bot.over(); });
  bot.wait_game(6);
  r.won = std::string(mission_outcome(*app)) == "complete";
  if (!r.won && r.why.empty()) r.why = std::string("the mission ended ") + mission_outcome(*app);
  r.game_time = app->clock().time;
  r.coins = app->prefs().get_int(keys::coins, 0) - coins_before;
  // A win whose coins were not saved is not one the player keeps.
  app->prefs().flush();
  if (r.won && app->prefs().dirty()) {
    r.won = false;
    r.why = "the progress could not be saved in " + data_dir.string();
  }
  return r;
}

int run_autoplay(const AutoplayOptions& options, std::ostream& out, std::ostream& err) {
  std::filesystem::path assets = options.assets_dir.empty() ? default_assets_dir() : options.assets_dir;
  // --all is every mission of the game: one that is not built counts as lost.
  std::vector<int> missions = options.missions;
  if (missions.empty())
    for (int m = 0; m < 49; ++m) missions.push_back(m);
  if (!options.data_dir.empty()) {
    // The bot's games say nothing; what is wrong with the store is said once, here.
    PrefsStore::open(options.data_dir / "prefs.db",
                     [&err](const std::string& line) { err << "sniper: " << line << "\n"; });
  }
  {
    // A refused build list stops the bot before any mission, in lint's words.
    GameOptions go;
    go.assets_dir = assets;
    if (!build_list_accepted(*make_game_app(go), err)) return 1;
  }
  std::vector<MissionResult> results(missions.size());
  std::atomic<size_t> next{0};
  auto worker = [&] {
    for (size_t i; (i = next++) < missions.size();)
      results[i] = play_mission(assets, missions[i], options.new_player, options.seed, options.data_dir);
  };
  // Games side by side on one store would each save over the others' progress.
  int jobs = options.data_dir.empty() ? std::clamp(options.jobs, 1, static_cast<int>(missions.size())) : 1;
  std::vector<std::thread> pool;
  for (int j = 1; j < jobs; ++j) pool.emplace_back(worker);
  worker();
  for (auto& t : pool) t.join();

  int won = 0;
  for (const auto& r : results) {
    char line[256];
    if (r.won) {
      std::snprintf(line, sizeof line, "mission %d: won, %d shot%s, %.1f s game time, +%d coins", r.mission,
                    r.shots, r.shots == 1 ? "" : "s", r.game_time, r.coins);
      ++won;
    } else {
      std::snprintf(line, sizeof line, "mission %d: lost, %d shot%s, %.1f s game time (%s)", r.mission,
                    r.shots, r.shots == 1 ? "" : "s", r.game_time, r.why.c_str());
    }
    out << line << "\n";
  }
  const size_t lost = results.size() - static_cast<size_t>(won);
  out << won << " won, " << lost << " lost\n";
  if (lost > 0) err << "sniper: " << lost << " of " << results.size() << " missions lost\n";
  return lost == 0 ? 0 : 1;
}

}  // namespace app
