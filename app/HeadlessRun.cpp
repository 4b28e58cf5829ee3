/*
 * Builds a game App and steps it in a loop by a fixed 1/60 s, with no wait between frames.
 * run_headless checks the build list first, then either hands over to run_scene or starts a
 * mission and follows it through mission_outcome and enemies_left. Progress goes to `out`; errors
 * and log lines of warning level or above go to `err`. An unknown scene returns 2, a game, scene
 * or mission that cannot start returns 1, and a finished run returns 0 whatever the mission's
 * outcome.
 */
#include "app/HeadlessRun.h"

#include <chrono>
#include <cstdio>
#include <ostream>

#include "app/GameApp.h"
#include "app/MissionStart.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/SceneManager.h"
#include "game/rules/mission_briefing_script.h"

namespace app {

namespace {

// Every scene of the build list, quoted, in build order.
std::string scene_names(const eng::SceneManager& scenes) {
  std::string names;
  // The index picks the separator: the first name gets only an opening quote, so scenes A and B
  // give "A", "B".
  for (int i = 0; i < scenes.count(); ++i) names += (i ? ", \"" : "\"") + scenes.name_at(i) + "\"";
  return names.empty() ? "none" : names;
}

// A scene opened by name runs its frames; each second says which scene is up (it may move on).
int run_scene(eng::App& app, const RunOptions& options, std::ostream& out, std::ostream& err) {
  eng::SceneManager& scenes = app.scenes();
  if (!known_scene(scenes, options.scene, err)) return 2;
  if (!scenes.load_now(options.scene)) {
    err << "sniper: the scene \"" << options.scene << "\" did not load\n";
    return 1;
  }
  constexpr double kFrame = 1.0 / 60.0;
  const int limit = options.frames >= 0 ? options.frames : kSceneFrames;
  double next_report = 1.0;
  auto t0 = std::chrono::steady_clock::now();
  int frames = 0;
  for (; frames < limit && !app.quit_requested(); ++frames) {
    app.step(kFrame);
    // The threshold moves on by one second per printed line, so the lines follow the game clock
    // and not the frame count; while that clock stands still, nothing is printed.
    if (app.clock().time >= next_report) {
      char line[200];
      std::snprintf(line, sizeof line, "t %6.1f s  timescale %.2f  scene \"%s\"", app.clock().time,
                    static_cast<double>(app.clock().time_scale), scenes.active_name().c_str());
      out << line << "\n";
      next_report += 1.0;
    }
  }
  double ms = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - t0).count();
  char line[200];
  std::snprintf(line, sizeof line,
                "scene \"%s\" after %d frames (now \"%s\"), %.1f s game time, %.3f ms per frame",
                options.scene.c_str(), frames, scenes.active_name().c_str(), app.clock().time,
                frames ? ms / frames : 0.0);
  out << line << "\n";
  return 0;
}

}  // namespace

bool known_scene(const eng::SceneManager& scenes, const std::string& name, std::ostream& err) {
  if (scenes.index_of(name) >= 0) return true;
  err << "sniper: no scene \"" << name << "\" in the build list; the scenes are " << scene_names(scenes)
      << "\n";
  return false;
}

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
  if (!options.scene.empty()) return run_scene(*app, options, out, err);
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
  // 60 * 600 is 36000 frames, ten minutes at 1/60 s; it bounds a mission that is neither won nor
  // lost.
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
    // A given --frames count runs to its end even when the outcome is decided earlier.
    if (options.frames < 0 && outcome != "playing") {
      // Let the result panel come up before stopping.
      if (after_end < 0) after_end = 0;
      // The count is 1 in the frame that decides the outcome and breaks the loop at 301, so 300
      // more frames, five seconds' worth, are stepped after it.
      if (++after_end > 5 * 60) break;
    }
  }
  double ms = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - t0).count();
  char line[160];
  // With --frames 0 the loop body never runs, and the cost is printed as 0 instead of dividing by
  // zero.
  std::snprintf(line, sizeof line, "mission %d: %s after %d frames, %.1f s game time, %.3f ms per frame",
                options.mission, mission_outcome(*app), frames, app->clock().time,
                frames ? ms / frames : 0.0);
  out << line << "\n";
  return 0;
}

}  // namespace app
