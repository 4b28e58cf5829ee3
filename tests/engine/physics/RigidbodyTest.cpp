// Rigid bodies in the world: falling and coming to rest on the ground and on boxes, going to sleep
// and waking, the four force modes, kinematic bodies left to their scripts, and collision messages.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/App.h"
#include "engine/core/Math.h"
#include "engine/scene/GameObject.h"
#include "tests/engine/physics/PhysicsScene.h"

using namespace eng;
using namespace eng::testing_physics;

namespace {

// Reads the collider's world bounds, so one check of the resting height serves every shape and
// rotation; the body's own position would need a different offset for each.
float lowest_point(const Collider& c) { return c.bounds().min.y; }

// Builds the object in the order the tests rely on: pose first, then collider, then Rigidbody.
// Nothing moves until the scene is run, so a caller can still change mass, gravity or velocity
// through the returned reference.
Rigidbody& drop(PhysicsScene& s, const std::string& name, Vec3 at, const ShapeDesc& shape,
                Quat rotation = {}) {
  GameObject& g = s.object(name, at);
  g.set_rotation(rotation);
  s.add_shape(g, shape);
  return g.add_component<Rigidbody>();
}

// Each shape gets its own scene and 250 steps, which is five seconds at 0.02 s a step. The checks
// need contact at the right height, sleep, and a velocity that is practically zero.
TEST(PhysicsWorldBody, FallsAndSleepsOnTheGround) {
  struct Case {
    const char* name;
    ShapeDesc shape;
    Quat rotation;
  };
  const Case cases[] = {
      {"ball", ShapeDesc::sphere(0.3f), {}},
      {"crate", ShapeDesc::box({1, 0.6f, 0.8f}), {}},
      {"crate dropped on its corner", ShapeDesc::box({1, 0.6f, 0.8f}), Quat::euler(25, 10, 35)},
      {"body lying down", ShapeDesc::capsule(0.3f, 1.8f, 0), {}},
      {"shell case", ShapeDesc::capsule(0.01f, 0.05f, 2), Quat::euler(40, 0, 70)},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    PhysicsScene s;
    // With the ground at 0.5 instead of 0, code that ignores ground_height would leave the lowest
    // point about half a unit off, far outside the 0.01 tolerance.
    s.world().ground_height = 0.5f;
    Rigidbody& rb = drop(s, "thing", {0, 3, 0}, c.shape, c.rotation);
    s.run(250);
    const Collider& col = *rb.get_component<Collider>();
    EXPECT_NEAR(lowest_point(col), 0.5f, 0.01f);
    EXPECT_TRUE(rb.sleeping());
    EXPECT_LT(rb.velocity.length(), 1e-6f);
    EXPECT_NEAR(rb.game_object().position().x, 0, 1.0f);  // landed, did not skate away
    Vec3 at_rest = rb.game_object().position();
    // The comparison after these extra steps is exact on purpose: a sleeping body must keep its
    // position bit for bit, so even a tiny creep per step fails.
    s.run(50);
    EXPECT_EQ(rb.game_object().position(), at_rest);  // asleep means not drifting
  }
}

TEST(PhysicsWorldBody, TippedCrateEndsUpOnAFace) {
  PhysicsScene s;
  Rigidbody& rb = drop(s, "crate", {0, 2, 0}, ShapeDesc::box({1, 1, 1}), Quat::euler(30, 0, 20));
  s.run(300);
  ASSERT_TRUE(rb.sleeping());
  // Some local axis points straight up again.
  Quat q = rb.game_object().rotation();
  // The y part of a turned unit axis is the cosine of its angle to the vertical. Taking the
  // absolute value accepts either end pointing up. A crate balanced on an edge would score about
  // 0.71, while 0.99 allows a lean of about 8 degrees.
  float best = 0;
  for (Vec3 axis : {Vec3::right(), Vec3::up(), Vec3::forward()})
    best = std::max(best, std::fabs((q * axis).y));
  EXPECT_GT(best, 0.99f);
  EXPECT_NEAR(rb.get_component<Collider>()->bounds().min.y, 0, 0.01f);
}

TEST(PhysicsWorldBody, RestsOnAStaticBoxAndFallsWhenItGoes) {
  PhysicsScene s;
  BoxCollider& table = s.box("table", {0, 1, 0}, {2, 0.2f, 2});
  Rigidbody& rb = drop(s, "crate", {0.3f, 3, 0}, ShapeDesc::box({0.5f, 0.5f, 0.5f}));
  s.run(200);
  EXPECT_NEAR(rb.game_object().position().y, 1.1f + 0.25f, 0.01f);
  EXPECT_TRUE(rb.sleeping());
  s.app->destroy(table.game_object());
  s.run(100);
  EXPECT_FALSE(rb.game_object().position().y > 0.3f);
  EXPECT_NEAR(rb.game_object().position().y, 0.25f, 0.01f);
}

TEST(PhysicsWorldBody, SlidesOffATiltedBoxAndStopsOnTheGround) {
  PhysicsScene s;
  BoxCollider& ramp = s.box("ramp", {0, 1, 0}, {4, 0.2f, 2});
  // Turning by +40 degrees about Z lifts the +X end and lowers the -X end, so downhill is towards
  // negative x. That is why the final x is expected below -1 although the puck starts at 0.5.
  ramp.game_object().set_rotation(Quat::angle_axis(40, Vec3::forward()));
  s.world().sync_transforms();
  Rigidbody& rb = drop(s, "puck", {0.5f, 3, 0}, ShapeDesc::sphere(0.2f));
  s.run(300);
  EXPECT_NEAR(rb.game_object().position().y, 0.2f, 0.01f);
  EXPECT_LT(rb.game_object().position().x, -1.0f);  // went down the slope's way
}

TEST(PhysicsWorldBody, CollisionEnterOnceForBothSides) {
  PhysicsScene s;
  BoxCollider& floor = s.box("floor", {0, 1, 0}, {4, 0.5f, 4});
  ContactLog& floor_log = s.listen(floor.game_object());
  // The floor's top is 1 + 0.25 = 1.25 and the ball's lowest point 3.75 - 0.5 = 3.25, which gives
  // the drop of 2 units used for the impact speed below.
  GameObject& ball = s.object("ball", {0, 3.25f + 0.5f, 0});
  ContactLog& ball_log = s.listen(ball);
  s.add_shape(ball, ShapeDesc::sphere(0.5f));
  ball.add_component<Rigidbody>();
  s.run(200);
  EXPECT_EQ(ball_log.heard, Lines{"hit floor"});
  EXPECT_EQ(floor_log.heard, Lines{"hit ball"});
  ASSERT_EQ(ball_log.collisions.size(), 1u);
  const Collision& c = ball_log.collisions[0];
  EXPECT_EQ(c.collider, floor.game_object().get_component<Collider>());
  // The collision describes the other side: the floor has no Rigidbody, so the ball hears null,
  // while the floor's own message below carries the ball's body. The normal likewise points
  // towards the listener, up for the ball and down for the floor.
  EXPECT_EQ(c.rigidbody, nullptr);
  EXPECT_NEAR(c.normal.y, 1, 1e-3f);
  EXPECT_NEAR(c.point.y, 1.25f, 0.05f);
  // Dropped 2 units: it meets the floor at about sqrt(2 g h).
  EXPECT_NEAR(c.relative_velocity.y, -std::sqrt(2 * 9.81f * 2), 0.3f);
  ASSERT_EQ(floor_log.collisions.size(), 1u);
  EXPECT_NEAR(floor_log.collisions[0].normal.y, -1, 1e-3f);
  EXPECT_NE(floor_log.collisions[0].rigidbody, nullptr);

  // Lifted off and dropped again, it is a new touch.
  ball.set_position({0, 2.5f, 0});
  // At 2.5 the ball's lowest point is 2.0, clear of the floor top at 1.25. The touch must be
  // forgotten while they are apart, or the second landing would not be announced.
  s.run(100);
  EXPECT_EQ(ball_log.heard, (Lines{"hit floor", "hit floor"}));
}

// Bodies do not push one another (only the ground and immovable boxes hold them up), but they do
// hear each other: a dropped bottle falling past a crate is a touch for both.
TEST(PhysicsWorldBody, BodiesHearEachOtherOnce) {
  PhysicsScene s;
  GameObject& crate = s.object("crate", {0, 0.5f, 0});
  ContactLog& crate_log = s.listen(crate);
  s.add_shape(crate, ShapeDesc::box({1, 1, 1}));
  crate.add_component<Rigidbody>();
  // An x of 0.3 lies within the crate's half width of 0.5, so the bottle passes through the crate
  // instead of beside it. It ends at 0.15, half its own height above the ground, and not on the
  // crate top at 1.
  GameObject& bottle = s.object("bottle", {0.3f, 3, 0});
  ContactLog& bottle_log = s.listen(bottle);
  s.add_shape(bottle, ShapeDesc::capsule(0.05f, 0.3f, 1));
  Rigidbody& bottle_body = bottle.add_component<Rigidbody>();
  s.run(150);
  EXPECT_EQ(crate_log.heard, Lines{"hit bottle"});
  EXPECT_EQ(bottle_log.heard, Lines{"hit crate"});
  ASSERT_EQ(bottle_log.collisions.size(), 1u);
  EXPECT_EQ(bottle_log.collisions[0].rigidbody, crate.get_component<Rigidbody>());
  EXPECT_LT(bottle_log.collisions[0].relative_velocity.y, -3);
  EXPECT_NEAR(bottle.position().y, 0.15f, 0.01f);
  EXPECT_TRUE(bottle_body.sleeping());
}

// Force and Acceleration are spread over the step, Impulse and VelocityChange act at once; only
// Force and Impulse divide by mass. With a 0.02 s step the push of 4 on mass 2 gives 0.04, 0.08, 2
// and 4.
TEST(PhysicsWorldBody, ForceModes) {
  struct Case {
    ForceMode mode;
    Vec3 expected;  // velocity after one step, mass 2, push (4, 0, 0), no gravity
  };
  const float dt = static_cast<float>(PhysicsScene::kStep);
  const Case cases[] = {
      {ForceMode::Force, {4 / 2.0f * dt, 0, 0}},
      {ForceMode::Acceleration, {4 * dt, 0, 0}},
      {ForceMode::Impulse, {4 / 2.0f, 0, 0}},
      {ForceMode::VelocityChange, {4, 0, 0}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.mode));
    PhysicsScene s;
    Rigidbody& rb = drop(s, "thing", {0, 5, 0}, ShapeDesc::sphere(0.5f));
    rb.mass = 2;
    rb.use_gravity = false;
    rb.add_force({4, 0, 0}, c.mode);
    s.run(1);
    EXPECT_NEAR(rb.velocity.x, c.expected.x, 1e-5f);
    // The position advances with the velocity already updated in the same step, so an impulse
    // giving speed 2 moves the body 2 * 0.02 = 0.04 in the first step. Using the old velocity
    // would give 0.
    EXPECT_NEAR(rb.game_object().position().x, c.expected.x * dt, 1e-5f);
    s.run(1);
    EXPECT_NEAR(rb.velocity.x, c.expected.x, 1e-5f);  // pushes do not repeat
  }
}

// The same torque is applied twice, once with rotation frozen. Frozen must mean exactly no turn
// and no angular velocity, hence the exact comparisons; otherwise the body must turn without
// exceeding its own max_angular_velocity.
TEST(PhysicsWorldBody, TorqueSpinsUnlessRotationIsFrozen) {
  for (bool frozen : {false, true}) {
    SCOPED_TRACE(frozen);
    PhysicsScene s;
    Rigidbody& rb = drop(s, "wheel", {0, 5, 0}, ShapeDesc::box({1, 1, 1}));
    rb.use_gravity = false;
    rb.freeze_rotation = frozen;
    rb.add_torque({0, 1000, 0});
    s.run(10);
    float turned = Quat::angle(rb.game_object().rotation(), Quat{});
    if (frozen) {
      EXPECT_EQ(turned, 0);
      EXPECT_EQ(rb.angular_velocity, Vec3{});
    } else {
      EXPECT_GT(turned, 1);
      EXPECT_LE(rb.angular_velocity.length(), rb.max_angular_velocity + 1e-4f);
    }
  }
}

TEST(PhysicsWorldBody, DragSlowsDown) {
  PhysicsScene s;
  Rigidbody& rb = drop(s, "thing", {0, 5, 0}, ShapeDesc::sphere(0.5f));
  rb.use_gravity = false;
  rb.drag = 2;
  rb.velocity = {10, 0, 0};
  s.run(50);  // one second: 10 / (1 + 2 * 0.02)^50
  // Each step divides the velocity by 1 + drag * dt, which leaves about 1.407. Multiplying by 1 -
  // drag * dt would leave about 1.299, so the tolerance tells the two formulas apart.
  EXPECT_NEAR(rb.velocity.x, 10 * std::pow(1 / 1.04f, 50), 1e-3f);
}

TEST(PhysicsWorldBody, KinematicBodiesAreLeftToTheirScripts) {
  PhysicsScene s;
  Rigidbody& rb = drop(s, "lift", {0, 3, 0}, ShapeDesc::box({2, 0.2f, 2}));
  rb.is_kinematic = true;
  // Both a velocity and a force are set, and neither may move a kinematic body; only set_position
  // does.
  rb.velocity = {1, 0, 0};
  rb.add_force({0, 100, 0});
  s.run(50);
  EXPECT_EQ(rb.game_object().position(), (Vec3{0, 3, 0}));
  rb.game_object().set_position({0, 4, 0});
  // No step runs between the move and this ray, so the query itself must see the new pose: the top
  // is at 4 + 0.1 = 4.1.
  auto hit = s.world().raycast({{0, 10, 0}, {0, -1, 0}}, 20);
  ASSERT_TRUE(hit);
  EXPECT_NEAR(hit->point.y, 4.1f, 1e-4f);
}

TEST(PhysicsWorldBody, AKinematicPlatformCarriesAndPushes) {
  PhysicsScene s;
  GameObject& lift = s.object("lift", {0, 1, 0});
  s.add_shape(lift, ShapeDesc::box({3, 0.2f, 3}));
  lift.add_component<Rigidbody>().is_kinematic = true;
  Rigidbody& crate = drop(s, "crate", {0, 2, 0}, ShapeDesc::box({0.5f, 0.5f, 0.5f}));
  s.run(100);
  ASSERT_TRUE(crate.sleeping());
  EXPECT_NEAR(crate.game_object().position().y, 1.1f + 0.25f, 0.01f);
  // The crate is asleep when the lift starts, so it has to wake and follow. One second at speed 1
  // raises the lift top from 1.1 to 2.1. The wider tolerance of 0.05 leaves room for a lag of one
  // step, which is 0.02.
  lift.add_component<Mover>().velocity = {0, 1, 0};
  s.run(50);
  EXPECT_NEAR(crate.game_object().position().y, 2.1f + 0.25f, 0.05f);
}

TEST(PhysicsWorldBody, WakesWhenPushedOrMoved) {
  PhysicsScene s;
  Rigidbody& rb = drop(s, "crate", {0, 0.25f, 0}, ShapeDesc::box({0.5f, 0.5f, 0.5f}));
  s.run(50);
  ASSERT_TRUE(rb.sleeping());
  rb.add_force({0, 3, 0}, ForceMode::Impulse);
  // The push must clear the sleeping state at once, before any step has run.
  EXPECT_FALSE(rb.sleeping());
  s.run(1);
  EXPECT_GT(rb.game_object().position().y, 0.25f);
  s.run(200);
  ASSERT_TRUE(rb.sleeping());
  // Moving a sleeping body by its object must wake it too, or it would stay in the air at y = 2.
  rb.game_object().set_position({3, 2, 0});
  s.run(100);
  EXPECT_NEAR(rb.game_object().position().y, 0.25f, 0.01f);
  EXPECT_NEAR(rb.game_object().position().x, 3, 1e-3f);
}

TEST(PhysicsWorldBody, BadFieldsAreReportedOnceAndTheBodyStandsStill) {
  PhysicsScene s;
  Rigidbody& rb = drop(s, "ghost", {0, 3, 0}, ShapeDesc::sphere(0.5f));
  // A mass of 0 makes the body unusable for five steps, yet only one message may appear. Once the
  // mass is valid the same body falls again, with no need to recreate it.
  rb.mass = 0;
  s.run(5);
  ASSERT_EQ(s.errors.size(), 1u);
  EXPECT_NE(s.errors[0].find("Rigidbody on \"ghost\""), std::string::npos) << s.errors[0];
  EXPECT_NE(s.errors[0].find("mass"), std::string::npos) << s.errors[0];
  EXPECT_EQ(rb.game_object().position(), (Vec3{0, 3, 0}));
  rb.mass = 1;
  s.run(5);
  EXPECT_LT(rb.game_object().position().y, 3);
  EXPECT_EQ(s.errors.size(), 1u);
}

// A body whose pose can no longer go into the world (thrown to the edge of the float range,
// a position blown to infinity) is reported with its object's path and taken out; the frame and
// every other body go on.
TEST(PhysicsWorldBody, ABodyThatFailsIsDisabledWhileTheRestRunOn) {
  struct Case {
    const char* name;
    Vec3 first, then;
  };
  const float inf = std::numeric_limits<float>::infinity();
  // 3e38 is still finite, just under the float limit of about 3.4e38, but doubling or squaring it
  // overflows. The second case is infinite from the start.
  const Case cases[] = {
      {"thrown to the edge of the float range", {5, 3, 0}, {3e38f, 3, 0}},
      {"infinite position", {5, 3, 0}, {inf, 3, 0}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    PhysicsScene s;
    GameObject& holder = s.object("Level");
    Rigidbody& broken = drop(s, "Crate", c.first, ShapeDesc::box({1, 1, 1}));
    broken.game_object().set_parent(&holder);
    Rigidbody& fine = drop(s, "Ball", {-5, 3, 0}, ShapeDesc::sphere(0.3f));
    // Two good steps first, so that the failure strikes a body the world is already simulating.
    s.run(2);
    ASSERT_TRUE(s.errors.empty()) << s.errors.front();
    broken.game_object().set_position(c.then);
    ASSERT_NO_THROW(s.run(100));
    EXPECT_FALSE(broken.enabled());
    ASSERT_FALSE(s.errors.empty());
    for (const std::string& line : s.errors) EXPECT_NE(line.find("Level/Crate"), std::string::npos) << line;
    EXPECT_LE(s.errors.size(), 2u) << "the fault and the disabling, once each";
    EXPECT_NEAR(lowest_point(*fine.get_component<Collider>()), 0, 0.01f) << "the other body landed";
    // The world must still answer queries after the failure; this ray runs straight down through
    // the ball that landed.
    EXPECT_NE(s.world().raycast({{-5, 5, 0}, {0, -1, 0}}, 10), std::nullopt);
  }
}

}  // namespace
