// Cost of the engine's frame and of spawning a template.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <fstream>

#include "engine/core/App.h"
#include "engine/core/AppOptions.h"
#include "engine/core/Math.h"
#include "engine/core/Reflect.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"

using namespace eng;

namespace {

// Changes its local position every frame, so the benchmark includes the cost of moved transforms
// and not just of calling update().
struct Bob : Component {
  float phase = 0;
  void update() override {
    phase += time().delta;
    Vec3 p = game_object().local_position();
    p.y = phase * 0.001f;
    game_object().set_local_position(p);
  }
  static void describe(ClassBuilder<Bob>& c) { c.field("phase", &Bob::phase); }
};

// Does almost nothing, which leaves the cost of the late-update call itself.
struct Counter : Component {
  int n = 0;
  void late_update() override { ++n; }
  static void describe(ClassBuilder<Counter>& c) { c.field("n", &Counter::n); }
};

// The names given here are the ones the template's "type" entries refer to.
std::shared_ptr<ClassRegistry> registry() {
  auto reg = std::make_shared<ClassRegistry>();
  reg->add<Bob>("Bob");
  reg->add<Counter>("Counter");
  return reg;
}

void BM_FrameOf2000Objects(benchmark::State& state) {
  AppOptions o;
  o.classes = registry();
  o.load_build_list = false;
  App app(o);
  for (int i = 0; i < 2000; ++i) {
    GameObject& g = app.create_object("obj" + std::to_string(i));
    g.add_component<Bob>();
    g.add_component<Counter>();
  }
  // Steps once untimed, so that first-frame work stays out of the measurement.
  app.step(1.0 / 60);
  for (auto _ : state) app.step(1.0 / 60);
  // An item is one frame of all 2000 objects, not one object.
  state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_FrameOf2000Objects)->Unit(benchmark::kMicrosecond);

void BM_Spawn100ObjectTemplate(benchmark::State& state) {
  // The process id keeps benchmark runs going on at the same time out of each other's folder.
  auto dir = std::filesystem::temp_directory_path() / ("sniper-bench-" + std::to_string(::getpid()));
  std::filesystem::create_directories(dir / "templates");
  {
    // The inner scope closes the file, flushing it to disk before the app reads it.
    std::ofstream f(dir / "templates/crowd.json");
    f << R"({"root": {"name": "Crowd", "components": [{"type": "Counter"}], "children": [)";
    // 99 children and the root make the 100 objects.
    for (int i = 0; i < 99; ++i)
      f << (i ? "," : "") << R"({"name": "p)" << i
        << R"(", "position": [1, 0, 2], "components": [{"type": "Bob", "phase": 0.5}]})";
    f << "]}}";
  }
  AppOptions o;
  o.classes = registry();
  o.assets_dir = dir;
  o.load_build_list = false;
  App app(o);
  app.spawn("templates/crowd", {}, {}, nullptr);  // parsed once, then cached
  int n = 0;
  for (auto _ : state) {
    GameObject* g = app.spawn("templates/crowd", {}, {}, nullptr);
    benchmark::DoNotOptimize(g);
    // Clears the scene every 64 spawns, untimed, so it does not grow without bound. The roots are
    // copied first because destroying objects may change the list being walked.
    if (++n % 64 == 0) {
      state.PauseTiming();
      for (GameObject* r : std::vector<GameObject*>(app.active_scene().roots())) app.destroy(*r);
      app.step(0);
      state.ResumeTiming();
    }
  }
  std::filesystem::remove_all(dir);
}
BENCHMARK(BM_Spawn100ObjectTemplate)->Unit(benchmark::kMicrosecond);

}  // namespace
