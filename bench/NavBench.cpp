// One frame of 40 walkers on their way across the street.
#include <benchmark/benchmark.h>

#include "engine/EngineClasses.h"
#include "engine/core/App.h"
#include "engine/core/AppOptions.h"
#include "engine/core/Reflect.h"
#include "engine/nav/NavAgent.h"
#include "engine/scene/GameObject.h"

using namespace eng;

namespace {

void BM_FrameOf40Agents(benchmark::State& state) {
  auto reg = std::make_shared<ClassRegistry>();
  register_engine_classes(*reg);
  AppOptions o;
  o.classes = reg;
  o.load_build_list = false;
  App app(o);
  std::vector<NavAgent*> agents;
  for (int i = 0; i < 40; ++i) {
    GameObject& g = app.create_object("walker " + std::to_string(i));
    g.set_position({static_cast<float>(i % 8) * 3, 0, static_cast<float>(i / 8) * 3});
    auto& a = g.add_component<NavAgent>();
    a.speed = 1.5f;
    agents.push_back(&a);
  }
  app.step(1.0 / 60);
  int n = 0;
  for (auto _ : state) {
    // Walkers turn round at the ends of the street, as the patrols do.
    if (n++ % 600 == 0)
      for (size_t i = 0; i < agents.size(); ++i)
        agents[i]->set_destination({(n / 600) % 2 ? 0.0f : 200.0f, 0, static_cast<float>(i)});
    app.step(1.0 / 60);
  }
  state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_FrameOf40Agents)->Unit(benchmark::kMicrosecond);

}  // namespace
