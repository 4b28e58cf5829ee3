// The waypoint route planner: which nodes a route takes, one-way edges, routes that do not exist, ties
// between equally good nodes, and the constant-speed slide along the legs on the game clock.
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/App.h"
#include "engine/scene/GameObject.h"
#include "game/GameClasses.h"
#include "game/characters/routes/PathManager_WP.h"
#include "game/characters/routes/PathScript.h"
#include "game/characters/routes/Waypoint.h"
#include "tests/TestOptions.h"

using namespace eng;
using game::PathManager_WP;
using game::PathScript;
using game::Waypoint;

namespace {

// A graph of named nodes (one letter each) and one mover, in an App of their own.
class RouteWorld {
 public:
  RouteWorld() : app_(testing_support::options_with({&game::register_routes_classes})) {
    app_.log().set_sink([this](LogLevel level, std::string_view line) {
      if (level >= LogLevel::Error) errors.emplace_back(line);
    });
    app_.begin_build();
  }

  Waypoint& node(char name, Vec3 at) {
    GameObject& o = app_.create_object(std::string(1, name));
    o.set_tag("Waypoint");
    o.set_position(at);
    Waypoint& w = o.add_component<Waypoint>();
    nodes_[name] = &w;
    return w;
  }
  // Outgoing edges written as "A>B B>C": one edge for each pair.
  void edges(const std::string& pattern) {
    for (size_t i = 0; i + 2 < pattern.size(); i += 4)
      nodes_.at(pattern[i])->neighbors.emplace_back(nodes_.at(pattern[i + 2]));
  }
  PathManager_WP& mover(Vec3 at, float speed = 5) {
    GameObject& o = app_.create_object("Mover");
    o.set_position(at);
    mover_ = &o.add_component<PathManager_WP>();
    mover_->walkSpeed = speed;
    app_.end_build();
    for (auto& [name, w] : nodes_) app_.awaken(w->game_object());
    app_.awaken(o);
    return *mover_;
  }
  // The route in the order it is walked: node letters, "@" for a point that is no node.
  std::string route() const {
    if (!mover_->currentPath) return "none";
    std::string out;
    for (auto it = mover_->currentPath->rbegin(); it != mover_->currentPath->rend(); ++it) {
      char name = '@';
      for (auto& [n, w] : nodes_)
        if (distance(w->position(), *it) < 1e-4f) name = n;
      out += name;
    }
    return out;
  }
  Vec3 where() const { return mover_->game_object().position(); }
  void run_for(double seconds, double dt = 1.0 / 60) {
    for (int i = 0; i < static_cast<int>(seconds / dt + 0.5); ++i) app_.step(dt);
  }
  App& app() { return app_; }

  std::vector<std::string> errors;

 private:
  App app_;
  std::map<char, Waypoint*> nodes_;
  PathManager_WP* mover_ = nullptr;
};

// A at the origin, B 10 along x, C 20 along x, D and E off the line.
void lay_line(RouteWorld& w) {
  w.node('A', {0, 0, 0});
  w.node('B', {10, 0, 0});
  w.node('C', {20, 0, 0});
  w.node('D', {10, 0, 8});
  w.node('E', {15, 0, 8});
}

TEST(PathManager_WP, PlansOverSmallGraphs) {
  struct Case {
    const char* graph;
    Vec3 from, to;
    const char* route;  // in walking order; "" when no route is found
  } cases[] = {
      {"A>B B>C", {-1, 0, 0}, {21, 0, 0}, "@BC"},          // the start node itself is never visited
      {"A>B B>C", {1, 0, 0}, {2, 0, 0}, ""},               // both ends nearest to A: no movement
      {"A>B", {11, 0, 0}, {-1, 0, 0}, ""},                 // one-way: nothing leads from B to A
      {"A>B B>A", {11, 0, 0}, {-1, 0, 0}, "@A"},           // both ends list each other
      {"A>B", {-1, 0, 0}, {21, 0, 0}, ""},                 // C cannot be reached
      {"A>D D>C A>B B>C", {-1, 0, 0}, {21, 0, 0}, "@BC"},  // the straight way over the detour
      {"A>D D>E E>C", {-1, 0, 0}, {21, 0, 0}, "@DEC"},     // the only way, however long
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.graph);
    RouteWorld w;
    lay_line(w);
    w.edges(c.graph);
    PathManager_WP& m = w.mover(c.from);
    m.NavigateTo(c.to);
    EXPECT_EQ(w.route(), c.route);
    EXPECT_TRUE(w.errors.empty());
  }
}

TEST(PathManager_WP, AnEqualCostTieStillFindsTheRoute) {
  // A square: two ways of the same length to the far corner reach it with the same key. Abandoning
  // the search there would leave a mover standing with a route right in front of it.
  RouteWorld w;
  w.node('A', {0, 0, 0});
  w.node('B', {10, 0, 0});
  w.node('D', {0, 0, 10});
  w.node('C', {10, 0, 10});
  w.edges("A>B A>D B>C D>C");
  PathManager_WP& m = w.mover({-1, 0, -1});
  m.NavigateTo({11, 0, 11});
  // B was listed first, so the way through B is the one kept.
  EXPECT_EQ(w.route(), "@BC");
}

TEST(PathManager_WP, AmongEquallyNearNodesTheFirstFoundIsNearest) {
  RouteWorld w;
  Waypoint& first = w.node('A', {-5, 0, 0});
  w.node('B', {5, 0, 0});
  PathManager_WP& m = w.mover({100, 0, 100});
  EXPECT_EQ(m.FindClosestWaypoint({0, 0, 0}), &first);
  EXPECT_EQ(m.FindClosestWaypoint({4, 0, 0})->game_object().name(), "B");
}

TEST(PathManager_WP, WithoutWaypointsTheMoverStandsAndNothingIsLogged) {
  RouteWorld w;
  PathManager_WP& m = w.mover({3, 0, 3});
  EXPECT_EQ(m.FindClosestWaypoint({0, 0, 0}), nullptr);
  m.NavigateTo({50, 0, 0});
  w.run_for(1);
  EXPECT_FALSE(m.walking());
  EXPECT_EQ(w.where(), Vec3(3, 0, 3));
  EXPECT_TRUE(w.errors.empty());
}

TEST(PathManager_WP, SlidesEachLegAtItsSpeedAndStopsOnTheGoal) {
  RouteWorld w;
  lay_line(w);
  w.edges("A>B B>C");
  PathManager_WP& m = w.mover({0, 0, 0}, 5);
  m.NavigateTo({20, 0, 0});
  // The first frame only sets up the first leg: from the mover to B, 10 units, 2 s at speed 5.
  w.run_for(1.0 / 60);
  EXPECT_NEAR(m.moveTimeTotal, 2, 1e-5);
  w.run_for(1);
  EXPECT_NEAR(w.where().x, 5, 0.1);
  w.run_for(1);
  EXPECT_NEAR(w.where().x, 10, 1e-4);
  // One frame at B to set up the next leg, then 2 s more to C.
  w.run_for(2.1);
  EXPECT_NEAR(w.where().x, 20, 1e-4);
  EXPECT_FALSE(m.walking());
  EXPECT_FALSE(m.currentPath.has_value());
  EXPECT_EQ(m.moveTimeTotal, 0);
  // It never went back through A on the way.
  EXPECT_EQ(w.where(), Vec3(20, 0, 0));
}

TEST(PathManager_WP, TheGameClockDrivesTheSlide) {
  RouteWorld w;
  lay_line(w);
  w.edges("A>B");
  PathManager_WP& m = w.mover({0, 0, 0});
  m.NavigateTo({10, 0, 0});
  w.run_for(0.5);
  const Vec3 before = w.where();
  w.app().clock().time_scale = 0;
  w.run_for(1);
  EXPECT_EQ(w.where(), before);
  EXPECT_TRUE(m.walking());
}

TEST(PathManager_WP, StopDropsTheRouteWhereTheMoverIs) {
  RouteWorld w;
  lay_line(w);
  w.edges("A>B");
  PathManager_WP& m = w.mover({0, 0, 0});
  m.NavigateTo({10, 0, 0});
  w.run_for(1);
  const Vec3 at = w.where();
  m.Stop();
  w.run_for(1);
  EXPECT_EQ(w.where(), at);
  EXPECT_FALSE(m.currentPath.has_value());
  EXPECT_EQ(m.moveTimeTotal, 0);
  EXPECT_EQ(m.moveTimeCurrent, 0);
}

TEST(PathManager_WP, AFailedRequestLeavesTheMoverStanding) {
  RouteWorld w;
  lay_line(w);
  w.edges("A>B");
  PathManager_WP& m = w.mover({0, 0, 0});
  m.NavigateTo({10, 0, 0});
  w.run_for(0.5);
  m.NavigateTo({20, 0, 0});  // C is out of reach
  EXPECT_EQ(w.route(), "");
  const Vec3 at = w.where();
  w.run_for(1);
  EXPECT_EQ(w.where(), at);
}

TEST(PathManager_WP, ALayoutBindingWalksTowardANamedObjectAndAnUnknownNameIsLogged) {
  RouteWorld w;
  lay_line(w);
  w.edges("A>B B>C");
  PathManager_WP& m = w.mover({-1, 0, 0});
  GameObject& gate = w.app().create_object("Gate");
  gate.set_position({21, 0, 0});
  m.class_info()->op("NavigateTo")->call(m, Value(std::string("Gate")));
  EXPECT_EQ(w.route(), "@BC");
  m.NavigateToObject("Nowhere");
  ASSERT_EQ(w.errors.size(), 1u);
  EXPECT_NE(w.errors[0].find("\"Nowhere\""), std::string::npos);
}

TEST(PathScript, SketchesTheObjectsBelowItInHierarchyOrder) {
  App app(testing_support::options_with({&game::register_routes_classes}));
  app.begin_build();
  GameObject& root = app.create_object("Route");
  PathScript& s = root.add_component<PathScript>();
  s.rayColor = Color(1, 0, 0, 1);
  GameObject& p1 = app.create_object("P1", &root);
  p1.set_position({1, 0, 0});
  app.create_object("P1a", &p1).set_position({2, 0, 0});
  app.create_object("P2", &root).set_position({3, 0, 0});
  app.end_build();
  PathScript::Sketch k = s.sketch();
  ASSERT_EQ(s.path.size(), 3u);
  EXPECT_EQ(s.path[1]->name(), "P1a");
  ASSERT_EQ(k.lines.size(), 2u);
  EXPECT_EQ(k.lines[0].first, Vec3(1, 0, 0));
  EXPECT_EQ(k.lines[1].second, Vec3(3, 0, 0));
  EXPECT_EQ(k.spheres, (std::vector<Vec3>{{2, 0, 0}, {3, 0, 0}}));
  EXPECT_EQ(k.color.r, 1);
  // Built anew each time: a removed point leaves the next sketch.
  app.destroy(*app.find("P2"));
  app.step(1.0 / 60);
  EXPECT_EQ(s.sketch().lines.size(), 1u);
}

}  // namespace
