// The physics world seen from the game: shots cast through the scene against every collider kind at
// its edges, what a cast skips, trigger volumes entered and left once by whatever moves, and the
// class registrations content is built from.
#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <limits>
#include <string>
#include <vector>

#include "engine/core/App.h"
#include "engine/core/Math.h"
#include "engine/core/Reflect.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/SceneManager.h"
#include "tests/engine/physics/PhysicsScene.h"

using namespace eng;
using namespace eng::testing_physics;

namespace {

// ---- ray casts ----

struct RayCase {
  const char* name;
  ShapeDesc shape;
  Vec3 position;
  Quat rotation;
  Vec3 scale;
  Ray ray;
  // Measured in world units along the normalised direction, whatever the length of the direction
  // given.
  float max_distance;
  bool hit;
  // Ignored in rows that expect a miss, which put 0 here.
  float distance;  // when hit
};

Ray ray_from(Vec3 origin, Vec3 direction) { return {origin, direction}; }

// Runs one collider and one ray per row. The table fixes the boundary rules: a ray that just
// touches a surface hits, one 0.001 above it misses, a ray starting inside a shape does not hit
// that shape, and a hit exactly at the reach still counts.
TEST(PhysicsWorldRay, EachColliderKindAtItsEdges) {
  const Vec3 one{1, 1, 1};
  const Vec3 ahead{0, 0, 1};
  // Half extent 1, so a ray from z = -10 meets the near face after 9 units. Turned by 45 degrees
  // it presents an edge at the square root of 2 instead.
  const ShapeDesc cube = ShapeDesc::box({2, 2, 2});
  const ShapeDesc ball = ShapeDesc::sphere(1);
  // The height of 2 includes both caps: the top is at y = 1 and the upper cap is centred at y =
  // 0.5. At y = 0.9 the ray is 0.4 above that centre, so the cap is sqrt(0.25 - 0.16) = 0.3 wide
  // to each side and the hit comes at 9.7.
  const ShapeDesc pill = ShapeDesc::capsule(0.5f, 2, 1);
  const RayCase cases[] = {
      {"box face", cube, {}, {}, one, ray_from({0, 0, -10}, ahead), kInf, true, 9},
      {"box grazing its top face", cube, {}, {}, one, ray_from({0, 1, -10}, ahead), kInf, true, 9},
      {"box passing just over", cube, {}, {}, one, ray_from({0, 1.001f, -10}, ahead), kInf, false, 0},
      {"box from inside", cube, {}, {}, one, ray_from({0, 0, 0}, ahead), kInf, false, 0},
      {"box just beyond reach", cube, {}, {}, one, ray_from({0, 0, -10}, ahead), 8.99f, false, 0},
      {"box exactly at reach", cube, {}, {}, one, ray_from({0, 0, -10}, ahead), 9, true, 9},
      {"box turned 45 degrees",
       cube,
       {},
       Quat::angle_axis(45, Vec3::up()),
       one,
       ray_from({0, 0, -10}, ahead),
       kInf,
       true,
       10 - std::sqrt(2.0f)},
      {"box stretched by scale",
       ShapeDesc::box(one),
       {},
       {},
       {4, 1, 1},
       ray_from({1.9f, 0, -10}, ahead),
       kInf,
       true,
       9.5f},
      {"box offset by its centre",
       ShapeDesc::box({2, 2, 2}, {0, 0, 3}),
       {},
       {},
       one,
       ray_from({0, 0, -10}, ahead),
       kInf,
       true,
       12},
      {"long unnormalised direction", cube, {}, {}, one, ray_from({0, 0, -10}, {0, 0, 25}), kInf, true, 9},
      {"sphere centre line", ball, {}, {}, one, ray_from({0, 0, -10}, ahead), kInf, true, 9},
      {"sphere grazing", ball, {}, {}, one, ray_from({0, 1, -10}, ahead), kInf, true, 10},
      {"sphere passing just over", ball, {}, {}, one, ray_from({0, 1.001f, -10}, ahead), kInf, false, 0},
      {"sphere from inside", ball, {}, {}, one, ray_from({0, 0.5f, 0}, ahead), kInf, false, 0},
      {"sphere beyond reach", ball, {}, {}, one, ray_from({0, 0, -10}, ahead), 8.9f, false, 0},
      {"capsule side", pill, {}, {}, one, ray_from({-10, 0, 0}, {1, 0, 0}), kInf, true, 9.5f},
      {"capsule cap",
       pill,
       {},
       {},
       one,
       ray_from({-10, 0.9f, 0}, {1, 0, 0}),
       kInf,
       true,
       10 - std::sqrt(0.09f)},
      {"capsule grazing its top", pill, {}, {}, one, ray_from({0, 1, -10}, ahead), kInf, true, 10},
      {"capsule passing just over", pill, {}, {}, one, ray_from({0, 1.001f, -10}, ahead), kInf, false, 0},
      {"capsule lying along Z, end on",
       ShapeDesc::capsule(0.5f, 2, 2),
       {},
       {},
       one,
       ray_from({0, 0, -10}, ahead),
       kInf,
       true,
       9},
      {"head across the street at 1400",
       ShapeDesc::box({0.25f, 0.25f, 0.25f}),
       {0, 1.8f, 1400},
       {},
       one,
       ray_from({0, 1.8f, 0}, ahead),
       1500,
       true,
       1400 - 0.125f},
      {"head beyond a short shot",
       ShapeDesc::box({0.25f, 0.25f, 0.25f}),
       {0, 1.8f, 1400},
       {},
       one,
       ray_from({0, 1.8f, 0}, ahead),
       1300,
       false,
       0},
  };
  for (const RayCase& c : cases) {
    SCOPED_TRACE(c.name);
    // A new scene for each row, so no collider from an earlier row can be hit.
    PhysicsScene s;
    GameObject& g = s.object("target", c.position);
    g.set_rotation(c.rotation);
    g.set_local_scale(c.scale);
    // Added after position, rotation and scale are set, because add_shape syncs the collider into
    // the world straight away and the cast follows without a frame in between.
    Collider& col = s.add_shape(g, c.shape);
    auto hit = s.world().raycast(c.ray, c.max_distance);
    // Must be an ASSERT: the checks below dereference the hit.
    ASSERT_EQ(hit.has_value(), c.hit);
    if (!c.hit) continue;
    EXPECT_EQ(hit->collider, &col);
    EXPECT_EQ(&hit->object(), &g);
    // The tolerance is 0.001 up to a distance of 100 and grows in proportion beyond it, since
    // floats get coarser: at 1399.875 it is about 0.014.
    EXPECT_NEAR(hit->distance, c.distance, 1e-3f * std::max(1.0f, c.distance / 100));
    Vec3 dir = c.ray.direction.normalized();
    Vec3 expected_point = c.ray.origin + dir * hit->distance;
    EXPECT_NEAR(distance(hit->point, expected_point), 0, 1e-3f);
    EXPECT_NEAR(hit->normal.length(), 1, 1e-4f);
    EXPECT_LE(dot(hit->normal, dir), 1e-4f);  // faces the shooter (or runs along a grazed face)
  }
}

// Three boxes stand in line, a trigger nearest. The name returned by the cast shows which one
// stops the shot while the near box is disabled, deactivated and finally destroyed.
TEST(PhysicsWorldRay, ClosestHitSkipsTriggersAndSwitchedOffColliders) {
  PhysicsScene s;
  BoxCollider& trigger = s.box("trigger", {0, 0, 2}, {4, 4, 1}, true);
  BoxCollider& near_box = s.box("near", {0, 0, 5}, {2, 2, 1});
  BoxCollider& far_box = s.box("far", {0, 0, 10}, {2, 2, 1});
  Ray shot{{0, 0, 0}, {0, 0, 1}};
  // A miss gives an empty name, so hits and misses can be compared the same way.
  auto hit_name = [&]() -> std::string {
    auto h = s.world().raycast(shot, 100);
    return h ? h->object().name() : "";
  };
  (void)trigger;
  EXPECT_EQ(hit_name(), "near");

  near_box.set_enabled(false);
  EXPECT_EQ(hit_name(), "far");
  near_box.set_enabled(true);
  EXPECT_EQ(hit_name(), "near");

  // Deactivates the whole object, where the step before disabled only the collider component. Both
  // must take effect without a frame in between.
  near_box.game_object().set_active(false);
  EXPECT_EQ(hit_name(), "far");
  near_box.game_object().set_active(true);
  EXPECT_EQ(hit_name(), "near");

  // Read before the destroy call, because the count is expected to drop only once a frame has run,
  // while casts ignore the collider at once.
  int before = s.world().collider_count();
  s.app->destroy(near_box.game_object());
  EXPECT_EQ(hit_name(), "far");  // on its way out already
  s.run(1);
  EXPECT_EQ(s.world().collider_count(), before - 1);
  EXPECT_EQ(hit_name(), "far");
  s.app->destroy(far_box.game_object());
  s.run(1);
  EXPECT_EQ(hit_name(), "");
}

// The colliders are created out of order, c before a before b, so the expected list comes out
// right only if the hits are sorted by distance. The volume encloses part of b's surroundings and
// must not appear.
TEST(PhysicsWorldRay, AllHitsNearestFirstWithoutTriggers) {
  PhysicsScene s;
  s.box("c", {0, 0, 9}, {1, 1, 1});
  s.sphere("a", {0, 0, 3}, 0.5f);
  s.box("volume", {0, 0, 5}, {3, 3, 3}, true);
  s.capsule("b", {0, 0, 6}, 0.5f, 2);
  s.box("aside", {5, 0, 6}, {1, 1, 1});
  auto hits = s.world().raycast_all({{0, 0, 0}, {0, 0, 1}}, 100);
  std::vector<std::string> names;
  for (auto& h : hits) names.push_back(h.object().name());
  EXPECT_EQ(names, (Lines{"a", "b", "c"}));
  ASSERT_EQ(hits.size(), 3u);
  // Each distance is the centre's z less the half depth: 3 - 0.5, 6 - 0.5 and 9 - 0.5.
  EXPECT_NEAR(hits[0].distance, 2.5f, 1e-4f);
  EXPECT_NEAR(hits[1].distance, 5.5f, 1e-4f);
  EXPECT_NEAR(hits[2].distance, 8.5f, 1e-4f);
  // A reach of 2 ends before the first surface at 2.5.
  EXPECT_TRUE(s.world().raycast_all({{0, 0, 0}, {0, 0, 1}}, 2).empty());
}

TEST(PhysicsWorldRay, NoHitForDegenerateRays) {
  PhysicsScene s;
  s.box("wall", {0, 0, 5}, {10, 10, 1});
  EXPECT_FALSE(s.world().raycast({{0, 0, 0}, {0, 0, 0}}, 100));
  EXPECT_FALSE(s.world().raycast({{0, 0, 0}, {0, 0, 1}}, -1));
  EXPECT_FALSE(s.world().raycast({{0, 0, 0}, {0, 0, 1}}, std::numeric_limits<float>::quiet_NaN()));
  EXPECT_FALSE(s.world().raycast({{0, 0, 0}, {0, 0, -1}}, 100));
  // The same wall is hit by a proper ray with the default reach, so the misses above come from the
  // rays and not from the scene.
  EXPECT_TRUE(s.world().raycast({{0, 0, 0}, {0, 0, 1}}));
}

// People walk and cars drive between shots: a cast sees where a moving collider is now, whether it
// moves itself, rides on a moving parent, or is scenery a script shoves for the first time.
TEST(PhysicsWorldRay, FollowsCollidersThatMove) {
  PhysicsScene s;
  GameObject& person = s.object("person", {0, 0, 10});
  s.add_shape(person, ShapeDesc::capsule(0.3f, 1.8f, 1, {0, 0.9f, 0}));
  // A child of the person, so moving the parent carries it along without its own position being
  // set.
  GameObject& head = s.object("head", {0, 1.8f, 10}, &person);
  s.add_shape(head, ShapeDesc::box({0.25f, 0.25f, 0.25f}));
  person.add_component<NavAgent>();
  BoxCollider& crate = s.box("crate", {20, 0.5f, 10}, {1, 1, 1});
  s.run(1);

  Ray at_head{{3, 1.8f, 0}, Vec3{0, 0, 10}.normalized()};
  EXPECT_FALSE(s.world().raycast(at_head, 100));
  // No frame and no sync before the cast: the world has to notice the move by itself.
  person.set_position({3, 0, 10});
  auto hit = s.world().raycast(at_head, 100);
  ASSERT_TRUE(hit);
  // At y = 1.8 the ray also touches the top of the body capsule at z = 10, but the head's front
  // face at 9.875 is nearer.
  EXPECT_EQ(hit->object().name(), "head");

  Ray at_crate{{0, 0.5f, 0}, {0, 0, 1}};
  crate.game_object().set_position({0, 0.5f, 30});
  // A plain collider with nothing that moves it needs this explicit sync the first time it is
  // shoved. The front face is then at 30 - 0.5 = 29.5.
  s.world().sync_transforms();
  hit = s.world().raycast(at_crate, 100);
  ASSERT_TRUE(hit);
  EXPECT_EQ(hit->object().name(), "crate");
  EXPECT_NEAR(hit->distance, 29.5f, 1e-4f);
  // Moved once, it is tracked from then on without being asked.
  crate.game_object().set_position({0, 0.5f, 40});
  hit = s.world().raycast(at_crate, 100);
  ASSERT_TRUE(hit);
  EXPECT_NEAR(hit->distance, 39.5f, 1e-4f);
}

// Script writes to collider fields reach the world when a frame runs. Growing the height to 5
// lifts the top from 0.5 to 2.5, above the ray at y = 2; turning the box into a trigger then hides
// it from casts again.
TEST(PhysicsWorldRay, FieldsChangedByScriptArePickedUpNextFrame) {
  PhysicsScene s;
  BoxCollider& b = s.box("door", {0, 0, 5}, {1, 1, 1});
  Ray high{{0, 2, 0}, {0, 0, 1}};
  EXPECT_FALSE(s.world().raycast(high, 100));
  b.size = {1, 5, 1};
  s.run(1);
  EXPECT_TRUE(s.world().raycast(high, 100));
  b.is_trigger = true;
  s.run(1);
  EXPECT_FALSE(s.world().raycast(high, 100));
}

TEST(PhysicsWorldRay, OverlapSphereWithAndWithoutTriggers) {
  PhysicsScene s;
  s.box("crate", {1, 0, 0}, {1, 1, 1});
  s.sphere("zone", {0, 0, 1.2f}, 0.5f, true);
  s.capsule("guard", {-1.5f, 0, 0}, 0.5f, 2);
  s.box("far", {5, 0, 0}, {1, 1, 1});
  auto names = [](const std::vector<Collider*>& cs) {
    Lines out;
    for (Collider* c : cs) out.push_back(c->game_object().name());
    return out;
  };
  // The nearest surfaces lie at 0.5 for the crate, 0.7 for the zone and 1.0 for the guard, all
  // within 1.1. The lists are compared in order, so the order of the result matters too.
  EXPECT_EQ(names(s.world().overlap_sphere({0, 0, 0}, 1.1f)), (Lines{"crate", "zone", "guard"}));
  EXPECT_EQ(names(s.world().overlap_sphere({0, 0, 0}, 1.1f, false)), (Lines{"crate", "guard"}));
  // Stops short of the crate's face at 0.5, the closest of them.
  EXPECT_EQ(names(s.world().overlap_sphere({0, 0, 0}, 0.4f)), Lines{});
  EXPECT_THROW(s.world().overlap_sphere({0, 0, 0}, -1), std::invalid_argument);
}

// ---- triggers ----

struct TriggerScene : PhysicsScene {
  // Built by the base class helpers, which work here because the base is constructed before the
  // members. It spans x and z from -1 to 1 and y from 0 to 2.
  BoxCollider& volume = box("volume", {0, 1, 0}, {2, 2, 2}, true);
  // Must stay declared after volume, since members are initialised in declaration order and this
  // one uses it.
  ContactLog& volume_log = listen(volume.game_object());
};

// The ball covers 0.08 units a frame. It touches the volume when its centre reaches -1.25, after
// about 0.69 seconds, leaves at 1.25 after about 1.31, and ends at x = 4 when the 2 seconds are
// over. Both sides must hear the same two messages.
TEST(PhysicsWorldTrigger, ScriptMovedObjectEntersOnceAndLeavesOnce) {
  TriggerScene s;
  SphereCollider& ball = s.sphere("ball", {-4, 1, 0}, 0.25f);
  ContactLog& ball_log = s.listen(ball.game_object());
  ball.game_object().add_component<Mover>().velocity = {4, 0, 0};
  s.run(100);  // crosses the volume within the first second and goes on beyond it
  EXPECT_EQ(s.volume_log.heard, (Lines{"enter ball", "exit ball"}));
  EXPECT_EQ(ball_log.heard, (Lines{"enter volume", "exit volume"}));
  // Leaving must also drop the pair from the world's records, not only send the message.
  EXPECT_EQ(s.world().trigger_pair_count(), 0);
}

TEST(PhysicsWorldTrigger, EnterComesOnTheStepAfterTheMove) {
  TriggerScene s;
  SphereCollider& ball = s.sphere("ball", {-3, 1, 0}, 0.25f);
  s.run(2);
  ball.game_object().set_position({0, 1, 0});
  // Setting a position sends nothing by itself; the message comes from the next step.
  EXPECT_TRUE(s.volume_log.heard.empty());
  s.run(1);
  EXPECT_EQ(s.volume_log.heard, Lines{"enter ball"});
  // Staying inside must not repeat the enter message.
  s.run(20);
  EXPECT_EQ(s.volume_log.heard, Lines{"enter ball"});
}

// The agent alone moves this object, with no Rigidbody, so the volume has to follow agents as
// moving objects too.
TEST(PhysicsWorldTrigger, NavAgentWalksThrough) {
  TriggerScene s;
  GameObject& walker = s.object("walker", {-5, 0, 0});
  s.add_shape(walker, ShapeDesc::capsule(0.3f, 1.8f, 1, {0, 0.9f, 0}));
  NavAgent& agent = walker.add_component<NavAgent>();
  s.run(1);
  agent.set_destination({6, 0, 0});
  s.run(250);
  // Confirms that the agent got past the far side; otherwise a missing exit could simply mean it
  // stopped on the way.
  EXPECT_GT(walker.position().x, 5);
  EXPECT_EQ(s.volume_log.heard, (Lines{"enter walker", "exit walker"}));
}

TEST(PhysicsWorldTrigger, SpawnedInsideHearsEnterAtTheNextStep) {
  TriggerScene s;
  s.run(3);
  GameObject& guard = s.object("guard", {0.5f, 0, 0});
  // The agent is what makes a motionless object count as a visitor. Colliders without one, or a
  // body or a move, are treated as scenery, as StaticPairsNeverFire shows.
  guard.add_component<NavAgent>();  // standing, never moving
  ContactLog& guard_log = s.listen(guard);
  s.add_shape(guard, ShapeDesc::capsule(0.3f, 1.8f, 1, {0, 0.9f, 0}));
  EXPECT_TRUE(s.volume_log.heard.empty());
  s.run(1);
  EXPECT_EQ(s.volume_log.heard, Lines{"enter guard"});
  EXPECT_EQ(guard_log.heard, Lines{"enter volume"});
  s.run(30);
  EXPECT_EQ(s.volume_log.heard, Lines{"enter guard"});

  // And a volume that appears around someone standing still.
  GameObject& zone = s.object("zone", {0.5f, 1, 0});
  ContactLog& zone_log = s.listen(zone);
  s.add_shape(zone, ShapeDesc::sphere(2), true);
  s.run(1);
  // The first volume also overlaps this zone, yet only the guard is reported, because both volumes
  // are static.
  EXPECT_EQ(zone_log.heard, Lines{"enter guard"});
}

// Content spawns people with their agent and collider set up before they wake.
TEST(PhysicsWorldTrigger, SpawnedFromATemplateInside) {
  // The process id in the name keeps test runs going on at the same time out of each other's
  // files.
  std::filesystem::path dir =
      std::filesystem::path(::testing::TempDir()) / ("physics-spawn-" + std::to_string(::getpid()));
  std::filesystem::create_directories(dir / "templates");
  std::ofstream(dir / "templates" / "guard.json") << R"({"root": {"name": "guard", "components": [
      {"type": "NavAgent"},
      {"type": "CapsuleCollider", "radius": 0.3, "height": 1.8, "center": [0, 0.9, 0]},
      {"type": "ContactLog"}]}})";
  std::ofstream(dir / "templates" / "crate.json") << R"({"root": {"name": "crate", "components": [
      {"type": "BoxCollider", "size": [0.5, 0.5, 0.5]}, {"type": "ContactLog"}]}})";
  {
    // Scoped in a block of its own so that the scene is gone before its asset folder is deleted.
    PhysicsScene s(dir);
    BoxCollider& volume = s.box("volume", {0, 1, 0}, {4, 2, 4}, true);
    ContactLog& volume_log = s.listen(volume.game_object());
    s.run(2);
    GameObject* guard = s.app->spawn("templates/guard", {1, 0, 0}, {});
    ASSERT_NE(guard, nullptr);
    GameObject* crate = s.app->spawn("templates/crate", {-1, 0.25f, 0}, {});
    ASSERT_NE(crate, nullptr);
    s.run(1);
    // Spawned objects carry "(Clone)" after the template's name, and the messages use that full
    // name.
    EXPECT_EQ(volume_log.heard, Lines{"enter guard(Clone)"});
    EXPECT_EQ(guard->get_component<ContactLog>()->heard, Lines{"enter volume"});
    // The crate is scenery put down in scenery: nothing to tell.
    s.run(10);
    EXPECT_EQ(volume_log.heard, Lines{"enter guard(Clone)"});
    EXPECT_TRUE(crate->get_component<ContactLog>()->heard.empty());
    EXPECT_TRUE(s.errors.empty());
  }
  std::filesystem::remove_all(dir);
}

// The slab fills y from 2.5 to 3.5 in the rock's path. The final height equals the rock's radius,
// so it has come to rest on the ground at y = 0 after passing through.
TEST(PhysicsWorldTrigger, RigidBodyFallsThroughAVolume) {
  PhysicsScene s;
  BoxCollider& slab = s.box("slab", {0, 3, 0}, {4, 1, 4}, true);
  ContactLog& slab_log = s.listen(slab.game_object());
  GameObject& rock = s.object("rock", {0, 6, 0});
  s.add_shape(rock, ShapeDesc::sphere(0.3f));
  rock.add_component<Rigidbody>();
  s.run(150);
  EXPECT_EQ(slab_log.heard, (Lines{"enter rock", "exit rock"}));
  EXPECT_NEAR(rock.position().y, 0.3f, 0.02f);
}

// At 10 units a second the bullet advances 0.2 a frame, so it spends several frames inside the 2
// unit volume before reaching x = 8.
TEST(PhysicsWorldTrigger, TwoTriggersMeetWhenOneMoves) {
  TriggerScene s;
  SphereCollider& bullet = s.sphere("bullet", {-4, 1, 0}, 0.1f, true);
  bullet.game_object().add_component<Mover>().velocity = {10, 0, 0};
  s.run(60);
  EXPECT_EQ(s.volume_log.heard, (Lines{"enter bullet", "exit bullet"}));
}

// Each of these overlaps the volume from the start, but nothing here ever moves, so neither
// messages nor pairs may arise. The one placed after 20 frames follows the same rule.
TEST(PhysicsWorldTrigger, StaticPairsNeverFire) {
  TriggerScene s;
  s.box("pillar", {0, 1, 0}, {0.5f, 3, 0.5f});
  s.sphere("lamp", {0.5f, 1.5f, 0}, 0.2f);
  s.sphere("other volume", {0, 1, 0.5f}, 1, true);
  s.run(20);
  s.sphere("dropped later", {-0.5f, 1, 0}, 0.2f);  // placed, never moved
  s.run(20);
  EXPECT_TRUE(s.volume_log.heard.empty());
  EXPECT_EQ(s.world().trigger_pair_count(), 0);
}

// The car has the body but no collider of its own. Messages for the bumper's collider go to the
// bumper and also to the object holding the Rigidbody above it, while the volume is told only of
// the bumper.
TEST(PhysicsWorldTrigger, ChildColliderReportsToItsBodyToo) {
  TriggerScene s;
  GameObject& car = s.object("car", {-4, 0.5f, 0});
  auto& body = car.add_component<Rigidbody>();
  body.is_kinematic = true;
  ContactLog& car_log = s.listen(car);
  GameObject& bumper = s.object("bumper", {-3.5f, 0.5f, 0}, &car);
  ContactLog& bumper_log = s.listen(bumper);
  s.add_shape(bumper, ShapeDesc::box({0.5f, 0.5f, 0.5f}));
  car.add_component<Mover>().velocity = {2, 0, 0};
  // 60 frames at 2 units a second move the bumper's centre from -3.5 to -1.1, so its front at
  // -0.85 is past the volume's face at -1.
  s.run(60);  // the bumper's front is just inside
  EXPECT_EQ(bumper_log.heard, Lines{"enter volume"});
  EXPECT_EQ(car_log.heard, Lines{"enter volume"});
  EXPECT_EQ(s.volume_log.heard, Lines{"enter bumper"});
}

// However one side goes away, what it was inside of hears one exit, and nothing more while it is gone.
TEST(PhysicsWorldTrigger, ExitOnceWhenEitherSideGoes) {
  struct Way {
    const char* name;
    bool volume_side;  // the volume goes rather than the visitor
    // A plain function pointer, so the lambdas below capture nothing and are handed the scene
    // instead.
    void (*go)(PhysicsScene&, Collider&);
    // False where the object is destroyed: its log goes with it, so only the survivor's log may be
    // read afterwards.
    bool comes_back;
  };
  const Way ways[] = {
      {"visitor's collider disabled", false, [](PhysicsScene&, Collider& c) { c.set_enabled(false); }, true},
      {"visitor deactivated", false, [](PhysicsScene&, Collider& c) { c.game_object().set_active(false); },
       true},
      {"visitor removed", false, [](PhysicsScene& s, Collider& c) { s.app->destroy(c.game_object()); },
       false},
      {"volume disabled", true, [](PhysicsScene&, Collider& c) { c.set_enabled(false); }, true},
      {"volume removed", true, [](PhysicsScene& s, Collider& c) { s.app->destroy(c.game_object()); }, false},
  };
  for (const Way& w : ways) {
    SCOPED_TRACE(w.name);
    TriggerScene s;
    GameObject& visitor = s.object("visitor", {-3, 1, 0});
    ContactLog& visitor_log = s.listen(visitor);
    Collider& visitor_col = s.add_shape(visitor, ShapeDesc::sphere(0.3f));
    // Makes the visitor count as a moving object, so that it pairs with the static volume.
    visitor.add_component<NavAgent>();
    s.run(1);
    visitor.set_position({0, 1, 0});
    s.run(2);
    ASSERT_EQ(visitor_log.heard, Lines{"enter volume"});
    // The rest of the loop is written in terms of the side that goes and the side that survives,
    // so one body serves both directions.
    Collider& going = w.volume_side ? static_cast<Collider&>(s.volume) : visitor_col;
    GameObject& survivor = w.volume_side ? visitor : s.volume.game_object();
    ContactLog& survivor_log = w.volume_side ? visitor_log : s.volume_log;
    std::string gone_name = w.volume_side ? "volume" : "visitor";
    std::string survivor_name = survivor.name();
    w.go(s, going);
    // Several frames, to show that the exit is sent once and not again while the other side is
    // gone.
    s.run(5);
    EXPECT_EQ(survivor_log.heard, (Lines{"enter " + gone_name, "exit " + gone_name}));
    if (w.comes_back) {
      ContactLog& gone_log = w.volume_side ? s.volume_log : visitor_log;
      EXPECT_EQ(gone_log.heard, (Lines{"enter " + survivor_name, "exit " + survivor_name}));
      // Both switches are turned on whichever one was turned off, so each reversible way is undone
      // by the same two calls.
      going.game_object().set_active(true);
      going.set_enabled(true);
      s.run(1);
      // Coming back while still overlapping counts as a fresh entry, after a single frame.
      EXPECT_EQ(survivor_log.heard, (Lines{"enter " + gone_name, "exit " + gone_name, "enter " + gone_name}));
    }
    EXPECT_TRUE(s.errors.empty());
  }
}

// Leaving a mission, the player (kept across scenes) hears that it left the mission's volume; the
// mission's own scripts hear nothing while their scene is torn down.
TEST(PhysicsWorldTrigger, SceneUnloadTellsOnlyWhatOutlivesIt) {
  PhysicsScene s;
  // Held by the test because the volume's own log is destroyed together with the Mission scene.
  Lines volume_heard;
  s.app->scenes().add("Mission", [&](App& a) {
    GameObject& v = a.create_object("volume");
    v.set_position({0, 1, 0});
    auto& b = v.add_component<BoxCollider>();
    b.size = {4, 2, 4};
    b.is_trigger = true;
    v.add_component<ContactLog>().copy = &volume_heard;
  });
  s.app->scenes().add("Menu", [](App& a) { a.create_object("menu"); });
  ASSERT_TRUE(s.app->scenes().load_now("Mission"));
  GameObject& player = s.object("player", {0, 0, 0});
  // The player is created while Mission is loaded, so without this call it would be torn down
  // along with the volume.
  s.app->dont_destroy_on_load(player);
  ContactLog& player_log = s.listen(player);
  player.add_component<NavAgent>();
  s.add_shape(player, ShapeDesc::capsule(0.4f, 1.8f, 1, {0, 0.9f, 0}));
  s.run(2);
  ASSERT_EQ(player_log.heard, Lines{"enter volume"});
  ASSERT_EQ(volume_heard, Lines{"enter player"});
  ASSERT_TRUE(s.app->scenes().load("Menu"));
  // Gives the scene change time to take place before the logs are read.
  s.run(3);
  EXPECT_EQ(player_log.heard, (Lines{"enter volume", "exit volume"}));
  EXPECT_EQ(volume_heard, Lines{"enter player"});
  // Only the player's capsule is left, so the unloaded volume has taken its collider and its pair
  // out of the world.
  EXPECT_EQ(s.world().collider_count(), 1);
  EXPECT_EQ(s.world().trigger_pair_count(), 0);
  EXPECT_TRUE(s.errors.empty());
}

// A tracer switches its own collider off when it enters something; the pair ends cleanly.
struct SwitchOffOnEnter : Component {
  void on_trigger_enter(Collider& other) override {
    (void)other;
    // Runs in the middle of message delivery, so the world must cope with a collider that
    // disappears while its own enter message is still being passed round.
    get_component<Collider>()->set_enabled(false);
  }
};

// The switch-off component is added before the log, yet the log still has to hear the enter. The
// tracer then flies on past the far side with its collider off, which must not produce a second
// exit.
TEST(PhysicsWorldTrigger, HandlerThatSwitchesItsColliderOff) {
  TriggerScene s;
  GameObject& tracer = s.object("tracer", {-3, 1, 0});
  tracer.add_component<SwitchOffOnEnter>();
  ContactLog& tracer_log = s.listen(tracer);
  s.add_shape(tracer, ShapeDesc::box({0.1f, 0.1f, 0.4f}));
  tracer.add_component<Mover>().velocity = {15, 0, 0};
  s.run(30);
  EXPECT_EQ(s.volume_log.heard, (Lines{"enter tracer", "exit tracer"}));
  EXPECT_EQ(tracer_log.heard, (Lines{"enter volume", "exit volume"}));
  EXPECT_TRUE(s.errors.empty());
}

// ---- classes and bad input ----

TEST(PhysicsWorldClasses, EveryClassWithItsFields) {
  // A registry of its own, filled only by the physics registration, with no App involved.
  ClassRegistry reg;
  register_physics_classes(reg);
  // Field names are compared as ordered lists, so renaming, adding or reordering a registered
  // field fails here. The three shapes and the character controller begin with the shared center
  // and is_trigger; the wheel has neither.
  const std::vector<std::pair<const char*, Lines>> expected = {
      {"BoxCollider", {"center", "is_trigger", "size"}},
      {"SphereCollider", {"center", "is_trigger", "radius"}},
      {"CapsuleCollider", {"center", "is_trigger", "radius", "height", "direction"}},
      {"Rigidbody",
       {"mass", "drag", "angular_drag", "use_gravity", "is_kinematic", "freeze_rotation", "velocity",
        "angular_velocity", "max_angular_velocity", "friction", "bounciness"}},
      {"CharacterController", {"center", "is_trigger", "radius", "height", "step_offset", "slope_limit"}},
      {"WheelCollider",
       {"radius", "suspension_distance", "motor_torque", "brake_torque", "steer_angle", "spring_frequency",
        "damping_ratio", "forward_grip", "sideways_grip"}},
  };
  for (const auto& [name, fields] : expected) {
    SCOPED_TRACE(name);
    const ClassInfo* info = reg.find(name);
    ASSERT_NE(info, nullptr);
    Lines got;
    for (const auto& f : info->fields)
      if (f.name != "enabled") got.push_back(f.name);
    EXPECT_EQ(got, fields);
  }
}

TEST(PhysicsWorldClasses, BadShapeFromContentIsReportedWithItsObjectAndStaysOut) {
  PhysicsScene s;
  GameObject& street = s.object("Street");
  GameObject& g = s.object("broken", {0, 0, 5}, &street);
  g.set_active(false);  // built first, woken with its fields set, as content is
  g.add_component<SphereCollider>().radius = -2;
  // Waking the object is what hands the shape to the world, so the error is expected at once,
  // before any frame runs.
  g.set_active(true);
  ASSERT_EQ(s.errors.size(), 1u);
  // The message must give the path through the parent, so that the faulty object can be found in a
  // large scene.
  EXPECT_NE(s.errors[0].find("SphereCollider on \"Street/broken\""), std::string::npos) << s.errors[0];
  EXPECT_NE(s.errors[0].find("radius"), std::string::npos) << s.errors[0];
  // A rejected shape is left out altogether instead of being replaced by a default.
  EXPECT_EQ(s.world().collider_count(), 0);
  EXPECT_FALSE(s.world().raycast({{0, 0, 0}, {0, 0, 1}}, 10));
}

TEST(PhysicsWorldClasses, ShapeBrokenLaterIsReportedOnceAndKeepsItsLastGoodShape) {
  PhysicsScene s;
  CapsuleCollider& cap = s.capsule("sideways", {0, 0, 5}, 0.5f, 2);
  // The capsules elsewhere use directions 0 to 2, one for each axis; 7 names none.
  cap.direction = 7;
  // Three frames with the bad value must give one error, not one per frame.
  s.run(3);
  ASSERT_EQ(s.errors.size(), 1u);
  EXPECT_NE(s.errors[0].find("CapsuleCollider on \"sideways\""), std::string::npos) << s.errors[0];
  auto hit = s.world().raycast({{0, 0, 0}, {0, 0, 1}}, 10);
  ASSERT_TRUE(hit);
  // The old upright capsule still answers: 5 less the radius of 0.5.
  EXPECT_NEAR(hit->distance, 4.5f, 1e-4f);
  cap.direction = 2;
  s.run(1);
  hit = s.world().raycast({{0, 0, 0}, {0, 0, 1}}, 10);
  ASSERT_TRUE(hit);
  // A valid value is taken up again on the next frame. Lying along Z, the capsule reaches half its
  // height of 2 towards the ray, so the hit moves to 5 - 1 = 4.
  EXPECT_NEAR(hit->distance, 4, 1e-4f);
  EXPECT_EQ(s.errors.size(), 1u);
}

}  // namespace
