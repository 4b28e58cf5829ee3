#include "app/HeadlessRun.h"

#include <chrono>
#include <cstdio>
#include <ostream>

#include "app/GameApp.h"
#include "app/MissionStart.h"
#include "engine/scene/GameObject.h"
#include "game/rules/mission_briefing_script.h"

namespace app {

int run_headless(const RunOptions& options, std::ostream& out, std::ostream& err) {
  GameOptions go;
  go.assets_dir = options.assets_dir;
  // Without --data-dir a headless run never touches saved progress.
  go.data_dir = options.data_dir;
  auto app = make_game_app(go);
  if (!build_list_accepted(*app, err)) return 1;
  app->log().set_sink([&err](eng::LogLevel level, std::string_view line) {
    if (level >= eng::LogLevel::Warning) err << line << "\n";
  });
  if (!start_mission(*app, options.mission, options.new_player)) {
    err << "sniper: the mission scene did not load\n";
    return 1;
  }
  // A refused mission template leaves an empty mission: nothing to play, so the run fails.
  const game::mission_briefing_script* briefing = game::mission_briefing_script::instance(*app);
  if (!briefing || !briefing->mylevel) {
    err << "sniper: mission " << options.mission << "'s template did not load\n";
    return 1;
  }
  constexpr double kFrame = 1.0 / 60.0;
  const int limit = options.frames >= 0 ? options.frames : 60 * 600;
  double next_report = 1.0;
  int frames = 0;
  int after_end = -1;  // frames run since the outcome was decided
  auto t0 = std::chrono::steady_clock::now();
  for (; frames < limit; ++frames) {
    app->step(kFrame);
    std::string outcome = mission_outcome(*app);
    if (app->clock().time >= next_report) {
      char line[160];
      std::snprintf(line, sizeof line, "t %6.1f s  timescale %.2f  enemies %d  %s", app->clock().time,
                    static_cast<double>(app->clock().time_scale), enemies_left(*app), outcome.c_str());
      out << line << "\n";
      next_report += 1.0;
    }
    if (options.frames < 0 && outcome != "playing") {
      // Let the result panel come up before stopping.
      if (after_end < 0) after_end = 0;
      if (++after_end > 5 * 60) break;
    }
  }
  double ms = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - t0).count();
  char line[160];
  std::snprintf(line, sizeof line, "mission %d: %s after %d frames, %.1f s game time, %.3f ms per frame",
                options.mission, mission_outcome(*app), frames, app->clock().time,
                frames ? ms / frames : 0.0);
  out << line << "\n";
  return 0;
}

}  // namespace app
