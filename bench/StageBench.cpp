// Cost of a frame of the timed stages: stage 50 fields all ten guards of its group, each walking
// his loop on the navigation agent and casting his sight ray every frame; stage 1 (one guard) is
// the scene's own cost beside it.
#include <benchmark/benchmark.h>

#include <memory>

#include "app/GameApp.h"
#include "engine/core/App.h"
#include "engine/scene/SceneManager.h"
#include "engine/store/PrefsStore.h"
#include "game/common/Keys.h"
#include "game/common/SceneNames.h"
#include "game/rules/GamePlay.h"

namespace {

void BM_StageFrame(benchmark::State& state) {
  const int stage = static_cast<int>(state.range(0));
  app::GameOptions go;
  auto game = app::make_game_app(go);
  game->log().set_sink([](eng::LogLevel, std::string_view) {});
  game->prefs().set_int(keys::Level, stage);
  if (!game->scenes().load_now(names::main)) {
    state.SkipWithError("the stage scene does not load");
    return;
  }
  for (int i = 0; i < 120; ++i) game->step(1.0 / 60);
  auto* play = game->find_object_of_type<game::GamePlay>();
  if (!play || play->TotalEnemies != stage - 10 * ((stage - 1) / 10)) {
    state.SkipWithError("the stage does not field its guards");
    return;
  }
  for (auto _ : state) {
    // The clock is wound back now and then, so that the stage stays live however long this runs.
    if (play->LevelTime < 5) play->LevelTime = 20;
    game->step(1.0 / 60);
  }
  state.SetItemsProcessed(state.iterations());
  state.counters["guards"] = play->CurrentEnemies;
}
BENCHMARK(BM_StageFrame)->Arg(1)->Arg(50)->Unit(benchmark::kMicrosecond);

}  // namespace
