// The waypoint route planner on a 1,000-node graph: a 40 x 25 grid of waypoints 5 units apart with
// edges both ways to each neighbour along the rows and columns, one mover, and a route asked for
// from one corner to the far one (the search plus the nearest-node look-ups at both ends).
#include <benchmark/benchmark.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/App.h"
#include "engine/core/AppOptions.h"
#include "engine/core/Reflect.h"
#include "engine/scene/GameObject.h"
#include "game/GameClasses.h"
#include "game/characters/routes/PathManager_WP.h"
#include "game/characters/routes/Waypoint.h"

namespace {

using eng::Vec3;

constexpr int kColumns = 40;
constexpr int kRows = 25;
constexpr float kSpacing = 5;

struct RouteGrid {
  RouteGrid() {
    auto reg = std::make_shared<eng::ClassRegistry>();
    game::register_routes_classes(*reg);
    eng::AppOptions o;
    o.classes = reg;
    o.load_build_list = false;
    app = std::make_unique<eng::App>(o);
    std::vector<game::Waypoint*> nodes;
    for (int r = 0; r < kRows; ++r)
      for (int c = 0; c < kColumns; ++c) {
        eng::GameObject& n = app->create_object("Waypoint " + std::to_string(r) + "," + std::to_string(c));
        n.set_tag("Waypoint");
        n.set_position({kSpacing * static_cast<float>(c), 0, kSpacing * static_cast<float>(r)});
        nodes.push_back(&n.add_component<game::Waypoint>());
      }
    auto at = [&](int r, int c) { return nodes[static_cast<size_t>(r * kColumns + c)]; };
    for (int r = 0; r < kRows; ++r)
      for (int c = 0; c < kColumns; ++c) {
        if (c + 1 < kColumns) {
          at(r, c)->neighbors.emplace_back(at(r, c + 1));
          at(r, c + 1)->neighbors.emplace_back(at(r, c));
        }
        if (r + 1 < kRows) {
          at(r, c)->neighbors.emplace_back(at(r + 1, c));
          at(r + 1, c)->neighbors.emplace_back(at(r, c));
        }
      }
    mover = &app->create_object("Mover").add_component<game::PathManager_WP>();
  }
  std::unique_ptr<eng::App> app;
  game::PathManager_WP* mover = nullptr;
};

void BM_RouteAcrossThousandNodeGrid(benchmark::State& state) {
  RouteGrid grid;
  const Vec3 far_corner{kSpacing * (kColumns - 1), 0, kSpacing * (kRows - 1)};
  for (auto _ : state) {
    grid.mover->game_object().set_position({-1, 0, -1});
    grid.mover->NavigateTo(far_corner);
    benchmark::DoNotOptimize(grid.mover->currentPath);
  }
  state.counters["legs"] = static_cast<double>(grid.mover->currentPath->size());
}
BENCHMARK(BM_RouteAcrossThousandNodeGrid)->Unit(benchmark::kMicrosecond);

}  // namespace
