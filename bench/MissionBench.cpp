// Cost of the game itself: one frame of each mission with everything live (the busiest one is the
// figure that matters), and whole missions played headless by the bot (frames of simulation per
// second). A mission that is not built yet is skipped with a note.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <filesystem>
#include <vector>

#include "app/Autoplay.h"
#include "app/Driver.h"
#include "app/GameApp.h"
#include "app/MissionStart.h"
#include "app/Paths.h"

namespace {

void BM_MissionFrame(benchmark::State& state) {
  int mission = static_cast<int>(state.range(0));
  static const std::vector<int> built = app::built_missions(app::default_assets_dir());
  if (std::find(built.begin(), built.end(), mission) == built.end()) {
    state.SkipWithError("the mission is not built");
    return;
  }
  app::GameOptions go;
  auto game = app::make_game_app(go);
  game->log().set_sink([](eng::LogLevel, std::string_view) {});
  if (!app::start_mission(*game, mission, false)) {
    state.SkipWithError("the mission does not load");
    return;
  }
  // Past the briefing's freeze: the characters walk and the mission is live.
  app::Driver driver(*game);
  driver.frames(60);
  std::string why;
  driver.close_briefing(why);
  driver.frames(120);
  for (auto _ : state) game->step(1.0 / 60);
  state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_MissionFrame)->DenseRange(0, 48)->Unit(benchmark::kMicrosecond);

void BM_WholeMission(benchmark::State& state) {
  int mission = static_cast<int>(state.range(0));
  std::filesystem::path assets = app::default_assets_dir();
  double frames = 0;
  for (auto _ : state) {
    app::MissionResult r = app::play_mission(assets, mission, false, 1);
    frames += r.game_time * 60;
  }
  state.counters["sim_fps"] = benchmark::Counter(frames, benchmark::Counter::kIsRate);
}
BENCHMARK(BM_WholeMission)->DenseRange(0, 48)->Unit(benchmark::kMillisecond)->Iterations(1);

}  // namespace
