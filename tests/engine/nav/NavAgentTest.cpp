// Navigation agents: planning on the next step, arrival and remaining distance, acceleration and
// braking, turning toward the travel direction, switching off, and a patrol that reads them the way
// the game's walkers do.
#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/EngineClasses.h"
#include "engine/core/App.h"
#include "engine/core/AppOptions.h"
#include "engine/core/Math.h"
#include "engine/core/Reflect.h"
#include "engine/nav/NavAgent.h"
#include "engine/nav/NavSystem.h"
#include "engine/scene/GameObject.h"
#include "tests/FrameTimes.h"

using namespace eng;

namespace {

// Heads for the next point whenever the agent has no path pending and is nearly there.
struct Patrol : Component {
  std::vector<Vec3> points;
  // Index into points of the next destination to hand out, which is one ahead of the point being
  // walked to.
  int next = 0;
  std::vector<int> visited;
  void update() override {
    auto* agent = get_component<NavAgent>();
    // The pending check comes first because an agent waiting for its plan reports a remaining
    // distance of 0, which on its own would read as arrival and skip a point.
    if (!agent->path_pending() && agent->remaining_distance() < 0.5f) {
      // Logged when the point is requested, not when it is reached: the first update finds an idle
      // agent at distance 0 and records 0 straight away.
      visited.push_back(next);
      // Reads points without a bounds check, so a test must fill the list before its first step.
      agent->set_destination(points[next]);
      next = (next + 1) % static_cast<int>(points.size());
    }
  }
};

// Records what the agent reports in the update and late-update phases of each frame.
struct Watcher : Component {
  // Gains two entries a frame, update then late update, so frame n (from 0) is found at 2n and 2n
  // + 1.
  std::vector<std::string> seen;
  void update() override { note("update"); }
  void late_update() override { note("late"); }
  void note(const char* phase) {
    auto* agent = get_component<NavAgent>();
    seen.push_back(std::string(phase) + (agent->path_pending() ? ":pending" : "") +
                   (agent->has_path() ? ":path" : ""));
  }
};

// Gives each test its own App with the navigation classes and the two helper components
// registered. Tests make walkers with make_agent, set a destination, advance time with run and
// then read the agent's state.
class NavAgentTest : public ::testing::Test {
 protected:
  NavAgentTest() {
    auto reg = std::make_shared<ClassRegistry>();
    register_nav_classes(*reg);
    reg->add<Patrol>("Patrol");
    reg->add<Watcher>("Watcher");
    AppOptions o;
    o.classes = reg;
    o.load_build_list = false;
    app = std::make_unique<App>(o);
  }
  NavAgent& make_agent(Vec3 at) {
    GameObject& g = app->create_object("walker");
    g.set_position(at);
    NavAgent& a = g.add_component<NavAgent>();
    a.acceleration = 0;  // full speed at once unless a test says otherwise
    return a;
  }
  void run(double seconds) {
    // Adding 0.5 rounds to the nearest frame; a quotient landing just under 60 would otherwise be
    // cut to 59 and leave the walker a frame short.
    int frames = static_cast<int>(seconds / kFrame60 + 0.5);
    for (int i = 0; i < frames; ++i) app->step(kFrame60);
  }
  std::unique_ptr<App> app;
};

TEST_F(NavAgentTest, WalksOverTheGroundAndArrives) {
  NavAgent& a = make_agent({0, 2, 0});
  a.speed = 2;
  ASSERT_TRUE(a.set_destination({10, 5, 0}));
  // Setting a destination only queues the request. Until a step plans it there is no path, and the
  // distance reads 0.
  EXPECT_TRUE(a.path_pending());
  EXPECT_FALSE(a.has_path());
  EXPECT_EQ(a.remaining_distance(), 0);

  run(1.0);
  Vec3 p = a.game_object().position();
  EXPECT_FALSE(a.path_pending());
  EXPECT_TRUE(a.has_path());
  EXPECT_NEAR(p.x, 2, 1e-3);
  EXPECT_FLOAT_EQ(p.y, 2);  // the destination's height does not lift the agent
  // Measured along the ground: 10 - 2 = 8. Counting the 3 units of height to the destination would
  // give about 8.54.
  EXPECT_NEAR(a.remaining_distance(), 8, 1e-3);
  EXPECT_NEAR(a.velocity().x, 2, 1e-4);

  // 5.5 seconds at 2 units/s would cover 11 units, so the agent has half a second to spare in
  // which it must stay put at 10.
  run(4.5);
  p = a.game_object().position();
  EXPECT_NEAR(p.x, 10, 1e-4);
  EXPECT_NEAR(p.z, 0, 1e-4);
  EXPECT_FLOAT_EQ(p.y, 2);
  EXPECT_EQ(a.remaining_distance(), 0);
  EXPECT_FALSE(a.has_path());
  EXPECT_EQ(a.velocity(), Vec3{});
}

TEST_F(NavAgentTest, StopsShortByTheStoppingDistanceAndKeepsItsPath) {
  NavAgent& a = make_agent({0, 0, 0});
  a.speed = 4;
  a.stopping_distance = 1.5f;
  a.set_destination({0, 0, 6});
  // The 4.5 units to the stopping point take 1.125 seconds at full speed; the rest of the time
  // shows that the agent holds there.
  run(3.0);
  EXPECT_NEAR(a.game_object().position().z, 4.5f, 1e-4);
  EXPECT_NEAR(a.remaining_distance(), 1.5f, 1e-4);
  // Unlike a full arrival, stopping short leaves 1.5 units to go, so the path is not cleared.
  EXPECT_TRUE(a.has_path());
  EXPECT_EQ(a.velocity(), Vec3{});
}

TEST_F(NavAgentTest, AcceleratesThenBrakesOntoTheDestination) {
  NavAgent& a = make_agent({0, 0, 0});
  a.speed = 4;
  a.acceleration = 2;
  a.set_destination({20, 0, 0});
  run(1.0);
  EXPECT_NEAR(a.velocity().length(), 2, 0.05);  // half way to top speed after one second
  // Half of 2 units/s² times one second squared is 1 unit; the tolerance absorbs the
  // frame-by-frame integration.
  EXPECT_NEAR(a.game_object().position().x, 1, 0.05);

  float fastest = 0;
  float furthest = 0;
  // Stepped singly instead of through run so that the peak speed and furthest point are sampled
  // after every frame. Speeding up takes 2 seconds over 4 units; with braking to match, 12 units
  // of cruising add 3 seconds, about 7 in all.
  for (int i = 0; i < 60 * 10; ++i) {
    app->step(kFrame60);
    fastest = std::max(fastest, a.velocity().length());
    furthest = std::max(furthest, a.game_object().position().x);
  }
  EXPECT_NEAR(fastest, 4, 1e-4);
  EXPECT_LE(furthest, 20 + 1e-4);  // braking, it never passes its destination
  EXPECT_NEAR(a.game_object().position().x, 20, 1e-3);
  EXPECT_FALSE(a.has_path());
}

TEST_F(NavAgentTest, TurnsTowardItsTravelDirectionOnlyWhileRotationIsOn) {
  struct Case {
    bool update_rotation;
    float yaw_after_half_second;
    float yaw_at_the_end;
  };
  for (const Case& c : {Case{true, 45, 90}, Case{false, 0, 0}}) {
    SCOPED_TRACE(c.update_rotation ? "rotation on" : "rotation off");
    NavAgent& a = make_agent({0, 0, 0});
    a.update_rotation = c.update_rotation;
    a.angular_speed = 90;
    a.speed = 1;
    a.set_destination({10, 0, 0});  // to the right of where it faces (+Z)
    // 90 degrees/s for half a second gives 45. The later check, with the agent still walking,
    // shows that the turn ends at 90 and does not overshoot.
    run(0.5);
    EXPECT_NEAR(a.game_object().euler_angles().y, c.yaw_after_half_second, 0.5);
    run(2.0);
    EXPECT_NEAR(a.game_object().euler_angles().y, c.yaw_at_the_end, 0.5);
    // Takes this case's walker away, with a step for the removal, before the next case makes its
    // own.
    app->destroy(a.game_object());
    app->step(kFrame60);
  }
}

TEST_F(NavAgentTest, PathIsPendingUntilTheNavigationStepOfTheFrame) {
  NavAgent& a = make_agent({0, 0, 0});
  Watcher& w = a.game_object().add_component<Watcher>();
  // An idle frame fills entries 0 and 1, so the frame that plans the path lands in entries 2 and
  // 3.
  app->step(kFrame60);
  a.set_destination({5, 0, 0});
  app->step(kFrame60);
  // Asked between frames: still pending in the updates, planned by the late updates.
  ASSERT_GE(w.seen.size(), 4u);
  EXPECT_EQ(w.seen[2], "update:pending");
  EXPECT_EQ(w.seen[3], "late:path");
}

TEST_F(NavAgentTest, PatrolReadingPendingAndRemainingDistanceVisitsEveryPointInTurn) {
  NavAgent& a = make_agent({0, 0, 0});
  a.speed = 5;
  Patrol& p = a.game_object().add_component<Patrol>();
  p.points = {{5, 0, 0}, {5, 0, 5}, {0, 0, 5}};
  run(6.0);  // 15 units of circuit at 5 units/s twice over, with slack for the 0.5 look-ahead
  // The sixth entry needs five finished legs, 5 + 5 + 5 + 7.07 + 5 = 27.07 units at most, within
  // the 30 that six seconds allow.
  ASSERT_GE(p.visited.size(), 6u);
  for (size_t i = 0; i < p.visited.size(); ++i) EXPECT_EQ(p.visited[i], static_cast<int>(i % 3)) << i;
}

TEST_F(NavAgentTest, SwitchedOffAgentForgetsItsPathAndIgnoresDestinations) {
  NavAgent& a = make_agent({0, 0, 0});
  a.speed = 1;
  a.set_destination({10, 0, 0});
  run(1.0);
  a.set_enabled(false);
  // Checked without a step in between: switching off drops the path immediately.
  EXPECT_FALSE(a.has_path());
  EXPECT_FALSE(a.set_destination({0, 0, 10}));
  float x = a.game_object().position().x;
  run(1.0);
  EXPECT_FLOAT_EQ(a.game_object().position().x, x);

  a.set_enabled(true);
  // Switching on again does not bring the old destination back; the agent waits for a new one.
  EXPECT_FALSE(a.has_path());
  EXPECT_EQ(a.remaining_distance(), 0);
  EXPECT_TRUE(a.set_destination({10, 0, 0}));
  run(1.0);
  EXPECT_NEAR(a.game_object().position().x, x + 1, 1e-3);
}

TEST_F(NavAgentTest, StoppedAgentHoldsItsPathAndGoesOnWhenResumed) {
  NavAgent& a = make_agent({0, 0, 0});
  a.speed = 2;
  a.set_destination({10, 0, 0});
  run(1.0);
  a.stop();
  // One second walked, one held and one walked again make 4 units, not 6.
  run(1.0);
  EXPECT_NEAR(a.game_object().position().x, 2, 1e-3);
  EXPECT_TRUE(a.has_path());
  EXPECT_NEAR(a.remaining_distance(), 8, 1e-3);
  a.resume();
  run(1.0);
  EXPECT_NEAR(a.game_object().position().x, 4, 1e-3);
}

TEST_F(NavAgentTest, SpeedZeroHoldsTheAgentInPlace) {
  NavAgent& a = make_agent({0, 0, 0});
  a.speed = 3;
  a.set_destination({0, 0, 30});
  run(1.0);
  a.speed = 0;
  float z = a.game_object().position().z;
  run(1.0);
  EXPECT_FLOAT_EQ(a.game_object().position().z, z);
  EXPECT_EQ(a.velocity(), Vec3{});
}

TEST_F(NavAgentTest, RemainingDistanceFollowsThePlannedCorners) {
  // The planner returns the corners still to be walked, without the start, ending at the
  // destination.
  app->system<NavSystem>().set_planner([](Vec3, Vec3 to) { return std::vector<Vec3>{{0, 0, 3}, to}; });
  NavAgent& a = make_agent({0, 0, 0});
  a.speed = 1;
  a.set_destination({4, 0, 3});
  app->step(kFrame60);
  // The step that planned the path also walked 1/60 of a unit, which is added back here. A
  // straight line would measure 5, not 7.
  EXPECT_NEAR(a.remaining_distance() + 1.0f / 60, 7, 1e-3);  // 3 up, 4 across
  // With the earlier step this makes 4 + 1/60 units, so x ends near 1.017, inside the 0.02
  // tolerance.
  run(4.0);
  Vec3 p = a.game_object().position();
  EXPECT_NEAR(p.x, 1, 0.02);  // round the corner and one unit along the second leg
  EXPECT_NEAR(p.z, 3, 1e-3);
  // Corners are dropped once passed, leaving just the destination.
  EXPECT_EQ(a.path_corners().size(), 1u);
}

TEST_F(NavAgentTest, UnreachableDestinationGivesNoPath) {
  // An empty corner list means no route: the request stops being pending and the agent stays where
  // it is.
  app->system<NavSystem>().set_planner([](Vec3, Vec3) { return std::vector<Vec3>{}; });
  NavAgent& a = make_agent({0, 0, 0});
  a.set_destination({4, 0, 3});
  run(0.5);
  EXPECT_FALSE(a.has_path());
  EXPECT_FALSE(a.path_pending());
  EXPECT_EQ(a.game_object().position(), Vec3{});
}

TEST_F(NavAgentTest, GroundFunctionSetsTheHeight) {
  app->system<NavSystem>().set_ground([](Vec3 at) -> std::optional<float> { return at.x * 0.5f; });
  NavAgent& a = make_agent({0, 7, 0});
  a.base_offset = 1;
  a.speed = 2;
  a.set_destination({10, 0, 0});
  run(1.0);
  Vec3 p = a.game_object().position();
  // The starting height of 7 is replaced by ground plus base_offset: at x = 2 that is 1 + 1 = 2.
  EXPECT_NEAR(p.y, p.x * 0.5f + 1, 1e-4);
}

TEST_F(NavAgentTest, WarpMovesAtOnceAndDropsThePath) {
  NavAgent& a = make_agent({0, 0, 0});
  a.set_destination({10, 0, 0});
  run(0.5);
  a.warp({-3, 0, -3});
  EXPECT_EQ(a.game_object().position(), (Vec3{-3, 0, -3}));
  EXPECT_FALSE(a.has_path());
  // Further frames show that nothing of the old path pulls the agent away from its new place.
  run(0.5);
  EXPECT_EQ(a.game_object().position(), (Vec3{-3, 0, -3}));
}

TEST_F(NavAgentTest, RemovedAgentsLeaveTheSystem) {
  NavAgent& a = make_agent({0, 0, 0});
  NavAgent& b = make_agent({1, 0, 0});
  EXPECT_EQ(app->system<NavSystem>().agents().size(), 2u);
  // Destroying the object and deactivating it are two separate ways out of the list; both are
  // checked after one step.
  app->destroy(a.game_object());
  b.game_object().set_active(false);
  app->step(kFrame60);
  EXPECT_TRUE(app->system<NavSystem>().agents().empty());
}

TEST_F(NavAgentTest, EveryFieldIsReflected) {
  const ClassInfo* info = app->classes().find("NavAgent");
  ASSERT_NE(info, nullptr);
  for (const char* f : {"enabled", "speed", "acceleration", "angular_speed", "stopping_distance",
                        "auto_braking", "update_rotation", "base_offset", "is_stopped"})
    EXPECT_NE(info->field(f), nullptr) << f;
}

}  // namespace

namespace {

// An agent whose step fails (here its path planner refuses the destination) is switched off with
// one line naming its object; the other agents walk on and the frame goes on.
TEST_F(NavAgentTest, AnAgentWhoseStepFailsIsSwitchedOffWhileTheOthersWalkOn) {
  std::vector<std::string> lines;
  app->log().set_sink([&](LogLevel, std::string_view l) { lines.emplace_back(l); });
  // Throws only for x above 100, so the destination at 500 fails while the one at 10 gets a direct
  // path.
  app->system<NavSystem>().set_planner([](Vec3, Vec3 to) -> std::vector<Vec3> {
    if (to.x > 100) throw std::runtime_error("no way to (" + std::to_string(to.x) + ", 0, 0)");
    return {to};
  });
  NavAgent& good = make_agent({0, 0, 0});
  NavAgent& bad = make_agent({0, 0, 5});
  bad.game_object().set_name("lost walker");
  good.speed = 2;
  bad.speed = 2;
  good.set_destination({10, 0, 0});
  // Accepted without an exception, because the planner is not called until the step inside run.
  bad.set_destination({500, 0, 5});
  run(1.0);
  EXPECT_FALSE(bad.enabled());
  EXPECT_TRUE(good.enabled());
  EXPECT_GT(good.game_object().position().x, 1.0f);
  // Sixty frames yield a single line, since the agent is off after its first failure and is not
  // planned again.
  ASSERT_EQ(lines.size(), 1u);
  EXPECT_NE(lines[0].find("lost walker"), std::string::npos) << lines[0];
  EXPECT_NE(lines[0].find("navigation"), std::string::npos) << lines[0];
}

}  // namespace
