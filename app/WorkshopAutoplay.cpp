/*
 * Plays workshop missions from scripted shots, each in a game of its own, and turns the results
 * into a report and an exit code. A mission's plan is read before its game is made, then the scene
 * loads, the briefing is closed and one bot works through the shots. The steps share one reason
 * string: a step that fails fills it and ends the shooting, while the outcome comes separately
 * from the result screen. The runner checks the build list once, then lets worker threads draw
 * missions from a shared counter.
 */
#include "app/WorkshopAutoplay.h"

#include <algorithm>
#include <atomic>
#include <cstdio>
#include <fstream>
#include <nlohmann/json.hpp>
#include <ostream>
#include <thread>

#include "app/Driver.h"
#include "app/GameApp.h"
#include "app/Paths.h"
#include "app/RifleHands.h"
#include "engine/core/App.h"
#include "engine/core/Math.h"
#include "engine/input/Input.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/SceneManager.h"
#include "engine/store/PrefsStore.h"
#include "engine/touch/FireControl.h"
#include "engine/ui/Slider.h"
#include "engine/ui/UiSystem.h"
#include "game/common/Keys.h"
#include "game/common/SceneNames.h"
#include "game/mission/rifle/FPSController.h"
#include "game/mission/rifle/Gun.h"
#include "game/mission/setup/level_loading.h"
#include "game/rules/level_failed_complete.h"
#include "game/rules/mission_briefing_script.h"

namespace app {

using namespace eng;

namespace {

// The wait is spent before zooming in, so it counts from the end of the previous shot, not from
// the start of the mission.
struct WorkshopShot {
  std::string target;
  bool head = false;
  double wait = 0;
};

// Mission 7 gives workshop/w07.json. The longest int prints as 11 characters, which makes 27 bytes
// with the terminator, so the buffer holds any number.
std::string workshop_template(const std::filesystem::path& assets, int number) {
  char name[32];
  std::snprintf(name, sizeof name, "workshop/w%02d.json", number);
  return (assets / name).string();
}

// The shots of the plan, from the mission's solution block.
bool read_plan(const std::filesystem::path& assets, int number, WorkshopPlan plan,
               std::vector<WorkshopShot>& shots, std::string& why) {
  const std::string file = workshop_template(assets, number);
  std::ifstream in(file);
  if (!in) {
    why = "no template " + file;
    return false;
  }
  try {
    nlohmann::json j = nlohmann::json::parse(in);
    const auto& solution = j.at("solution");
    // A shot must name its target, or at() throws into the handler below. The part and the wait
    // may be left out, and any part other than "head" means the body.
    auto one = [](const nlohmann::json& s) {
      return WorkshopShot{s.at("target").get<std::string>(), s.value("part", std::string("body")) == "head",
                          s.value("wait", 0.0)};
    };
    // The no_shot plan matches neither branch and leaves the list empty, but its template must
    // still parse and hold a solution block.
    if (plan == WorkshopPlan::solution) {
      for (const auto& s : solution.at("shots")) shots.push_back(one(s));
    } else if (plan == WorkshopPlan::wrong_person) {
      if (!solution.contains("losing_shot")) {
        why = file + " names no wrong person to shoot";
        return false;
      }
      shots.push_back(one(solution.at("losing_shot")));
    }
  } catch (const std::exception& e) {
    // Shots read before the bad entry stay in the list, so a caller must not use it after false.
    why = file + ": bad solution block: " + e.what();
    return false;
  }
  return true;
}

// What the older result screen has shown.
std::string workshop_outcome(App& app) {
  // The win flag is read only once temp is set; until then the mission counts as still playing,
  // whatever the flag holds.
  auto* screen = app.find_object_of_type<game::level_failed_complete>();
  if (!screen || !screen->temp) return "playing";
  return screen->level_comp ? "complete" : "failed";
}

// The bot's hands: the same controls the MyLevels bot works, on this scene.
class WorkshopBot : public RifleHands {
 public:
  explicit WorkshopBot(App& app) : RifleHands(app) {}
  bool over() override { return workshop_outcome(app_) != "playing"; }
};

}  // namespace

WorkshopResult play_workshop_mission(const std::filesystem::path& assets_dir, int number, WorkshopPlan plan,
                                     uint32_t seed, const std::filesystem::path& data_dir, double seconds) {
  WorkshopResult r;
  r.mission = number;
  std::vector<WorkshopShot> shots;
  // This and the other early returns leave the outcome at "playing" with a reason set, which the
  // runner counts as lost.
  if (!read_plan(assets_dir, number, plan, shots, r.why)) return r;
  GameOptions go;
  go.assets_dir = assets_dir;
  go.seed = seed;
  go.data_dir = data_dir;
  // The run held the build list to the whole check once; each game only reads its entries.
  go.check_scenes = false;
  auto app = make_game_app(go);
  // The stored number starts from 0, so mission 22 goes in as 21. The empty sink drops this game's
  // log lines.
  app->log().set_sink([](LogLevel, std::string_view) {});
  // As the workshop's front end leaves it: the mission to play, then its scene.
  app->prefs().set_int(keys::level_num, number - 1);
  if (!app->scenes().load_now(names::main_scene)) {
    r.why = "the scene \"main_scene\" did not load";
    return r;
  }
  // A store kept on disk may already hold coins, so only the difference is reported: 500 before
  // and 650 after gives 150.
  int coins_before = app->prefs().get_int(keys::coins, 0);
  WorkshopBot bot(*app);
  if (!bot.close_briefing(r.why)) return r;
  auto* briefing = game::mission_briefing_script::instance(*app);
  GameObject* level = briefing ? briefing->mylevel.get() : nullptr;
  if (!level) {
    r.why = "the briefing spawned no mission";
    return r;
  }
  for (const WorkshopShot& shot : shots) {
    // The mission can end during any wait, so this is asked again after each one. Leaving here
    // sets no reason, and the result screen alone decides.
    if (bot.over()) break;
    if (shot.wait > 0) bot.wait_for(shot.wait, [&] { return bot.over(); });
    if (bot.over()) break;
    if (!bot.zoom_in(r.why)) break;
    // Looked up anew for each shot and after its wait, so a target that has gone or been switched
    // off by then is noticed.
    GameObject* target = level->find(shot.target);
    if (!target || !target->active_in_hierarchy()) {
      r.why = "no \"" + shot.target + "\" in the mission";
      break;
    }
    // False means that 10 seconds passed with neither event. True may also mean that the mission
    // ended, which the next check sorts out.
    if (!bot.wait_for(10, [&] { return bot.fire_ready() || bot.over(); })) {
      r.why = "the fire control never came back";
      break;
    }
    if (bot.over()) break;
    if (!bot.turn_to(*target, shot.head, r.why)) break;
    bot.driver().fire();
    // Counts shots fired, whether or not they hit.
    ++r.shots;
    bot.driver().frames(2);
  }
  // The bullet camera and the result screen take their time.
  bot.wait_for(seconds, [&] { return bot.over(); });
  // Outcome, clock and coins are read after these frames, so the reported game time includes them.
  bot.driver().frames(90);
  r.outcome = workshop_outcome(*app);
  r.game_time = app->clock().time;
  r.coins = app->prefs().get_int(keys::coins, 0) - coins_before;
  // A store still dirty after the flush was not written. The reason set for that makes the runner
  // count even a completed mission as lost.
  app->prefs().flush();
  if (r.outcome == "complete" && app->prefs().dirty())
    r.why = "the progress could not be saved in " + data_dir.string();
  return r;
}

int run_workshop_autoplay(const std::filesystem::path& assets_dir, const std::filesystem::path& data_dir,
                          const std::vector<int>& chosen, int jobs, uint32_t seed, std::ostream& out,
                          std::ostream& err) {
  std::filesystem::path assets = assets_dir.empty() ? default_assets_dir() : assets_dir;
  std::vector<int> missions = chosen;
  if (missions.empty())
    for (int m = 1; m <= kWorkshopMissions; ++m) missions.push_back(m);
  if (!data_dir.empty()) {
    PrefsStore::open(data_dir / "prefs.db",
                     [&err](const std::string& line) { err << "sniper: " << line << "\n"; });
  }
  {
    // A refused build list stops the bot before any game, in lint's words.
    GameOptions go;
    go.assets_dir = assets;
    // The game made for this check is a temporary, gone before the first mission starts.
    if (!build_list_accepted(*make_game_app(go), err)) return 1;
  }
  // Sized before the threads start and never resized, so each worker writes its own slots without
  // a lock and the report keeps the order of the list.
  std::vector<WorkshopResult> results(missions.size());
  std::atomic<size_t> next{0};
  auto worker = [&] {
    // The atomic counter gives each index to one worker. With 3 missions, whoever draws 3 or more
    // stops.
    for (size_t i; (i = next++) < missions.size();)
      results[i] = play_workshop_mission(assets, missions[i], WorkshopPlan::solution, seed, data_dir);
  };
  // Games side by side on one store would each save over the others' progress.
  int n = data_dir.empty() ? std::clamp(jobs, 1, static_cast<int>(missions.size())) : 1;
  std::vector<std::thread> pool;
  // Counts from 1 because the calling thread is a worker too; with n at 1 no thread is started.
  for (int j = 1; j < n; ++j) pool.emplace_back(worker);
  worker();
  for (auto& t : pool) t.join();

  int won = 0;
  for (const auto& r : results) {
    // A long reason is cut to fit by snprintf.
    char line[320];
    const bool ok = r.outcome == "complete" && r.why.empty();
    if (ok) {
      std::snprintf(line, sizeof line, "workshop mission %d: won, %d shot%s, %.1f s game time, +%d coins",
                    r.mission, r.shots, r.shots == 1 ? "" : "s", r.game_time, r.coins);
      ++won;
    } else {
      std::string why = r.why.empty() ? "the mission ended " + r.outcome : r.why;
      std::snprintf(line, sizeof line, "workshop mission %d: lost, %d shot%s, %.1f s game time (%s)",
                    r.mission, r.shots, r.shots == 1 ? "" : "s", r.game_time, why.c_str());
    }
    out << line << "\n";
  }
  const size_t lost = results.size() - static_cast<size_t>(won);
  out << won << " won, " << lost << " lost\n";
  if (lost > 0) err << "sniper: " << lost << " of " << results.size() << " workshop missions lost\n";
  return lost == 0 ? 0 : 1;
}

}  // namespace app
