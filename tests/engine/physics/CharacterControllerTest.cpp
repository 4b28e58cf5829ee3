// The character controller the player's rifleman and the scripted guards walk with: sliding along
// walls, falling under gravity onto the ground or a roof, climbing a kerb but not a wall, and being
// a collider of its own for shots and trigger volumes.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "engine/core/Math.h"
#include "engine/scene/GameObject.h"
#include "tests/engine/physics/PhysicsScene.h"

using namespace eng;
using namespace eng::testing_physics;

namespace {

// Walks the controller by `speed` (units per second) each frame with simple_move.
struct Walker : Component {
  Vec3 speed;
  bool grounded = false;
  void fixed_update() override { grounded = get_component<CharacterController>()->simple_move(speed); }
};

struct CharacterScene : PhysicsScene {
  CharacterController& character(Vec3 feet) {
    GameObject& g = object("player", feet);
    auto& cc = g.add_component<CharacterController>();
    cc.radius = 0.4f;
    cc.height = 1.8f;
    cc.center = {0, 0.9f, 0};
    world().sync_transforms();
    return cc;
  }
};

TEST(PhysicsWorldCharacter, SlidesAlongAWall) {
  CharacterScene s;
  s.box("wall", {0, 1.5f, 2.5f}, {20, 3, 1});  // its face at z = 2
  CharacterController& cc = s.character({0, 0, 0});
  s.run(1);
  for (int i = 0; i < 50; ++i) {
    cc.move(Vec3{1, 0, 1} * 0.1f);
    s.run(1);
  }
  Vec3 p = cc.game_object().position();
  EXPECT_NEAR(p.z, 2 - 0.4f, 0.02f);  // pressed against the face
  EXPECT_NEAR(p.x, 5, 0.05f);         // and slid along it the whole way
  EXPECT_NEAR(p.y, 0, 1e-3f);
  EXPECT_NEAR(cc.velocity().z, 0, 1e-3f);
  EXPECT_NEAR(cc.velocity().x, 0.1f / static_cast<float>(PhysicsScene::kStep), 0.1f);
}

TEST(PhysicsWorldCharacter, FastMoveDoesNotPassThroughAThinWall) {
  CharacterScene s;
  s.box("fence", {0, 1, 3}, {10, 2, 0.1f});
  CharacterController& cc = s.character({0, 0, 0});
  cc.move({0, 0, 10});
  EXPECT_LT(cc.game_object().position().z, 3);
}

TEST(PhysicsWorldCharacter, FallsWithSimpleMoveOntoARoof) {
  CharacterScene s;
  s.box("roof", {0, 9.5f, 0}, {10, 1, 10});  // top at y = 10
  CharacterController& cc = s.character({0, 14, 0});
  Walker& walk = cc.game_object().add_component<Walker>();
  walk.speed = {1, 0, 0};
  s.run(10);
  EXPECT_FALSE(walk.grounded);
  EXPECT_LT(cc.velocity().y, -1);
  s.run(100);
  EXPECT_TRUE(walk.grounded);
  EXPECT_TRUE(cc.is_grounded());
  EXPECT_NEAR(cc.game_object().position().y, 10, 0.02f);
  EXPECT_NEAR(cc.velocity().y, 0, 0.6f);
  EXPECT_NEAR(cc.velocity().x, 1, 0.05f);
  // Walking off the edge it falls again, down to the street.
  walk.speed = {10, 0, 0};
  s.run(150);
  EXPECT_GT(cc.game_object().position().x, 6);
  EXPECT_NEAR(cc.game_object().position().y, 0, 0.02f);
  EXPECT_TRUE(cc.is_grounded());
}

TEST(PhysicsWorldCharacter, ClimbsAKerbButNotAWall) {
  struct Case {
    float height;
    bool climbs;
  };
  for (Case c : {Case{0.2f, true}, Case{0.6f, false}}) {
    SCOPED_TRACE(c.height);
    CharacterScene s;
    s.box("step", {0, c.height / 2, 3}, {10, c.height, 2});  // from z = 2 to 4
    CharacterController& cc = s.character({0, 0, 0});
    Walker& walk = cc.game_object().add_component<Walker>();
    walk.speed = {0, 0, 2};
    s.run(75);
    Vec3 p = cc.game_object().position();
    if (c.climbs) {
      EXPECT_NEAR(p.y, c.height, 0.03f);
      EXPECT_GT(p.z, 2.5f);
    } else {
      EXPECT_NEAR(p.y, 0, 0.02f);
      EXPECT_NEAR(p.z, 2 - 0.4f, 0.02f);
    }
  }
}

TEST(PhysicsWorldCharacter, StandsOnASlopeAndWalksUpIt) {
  CharacterScene s;
  BoxCollider& ramp = s.box("ramp", {0, 3, 0}, {20, 1, 6});
  ramp.game_object().set_rotation(Quat::angle_axis(20, Vec3::forward()));  // rising toward +X
  s.world().sync_transforms();
  CharacterController& cc = s.character({2, 6, 0});
  Walker& walk = cc.game_object().add_component<Walker>();
  s.run(100);
  ASSERT_TRUE(walk.grounded);
  Vec3 standing = cc.game_object().position();
  s.run(100);
  EXPECT_NEAR(distance(cc.game_object().position(), standing), 0, 0.01f);
  walk.speed = {2, 0, 0};
  s.run(50);
  Vec3 p = cc.game_object().position();
  EXPECT_NEAR(p.x - standing.x, 2, 0.1f);
  EXPECT_NEAR(p.y - standing.y, 2 * std::tan(20 * kDeg2Rad), 0.05f);
  EXPECT_TRUE(walk.grounded);
  EXPECT_GT(standing.y, 4);  // on the ramp, not the street
}

TEST(PhysicsWorldCharacter, IsSeenByShotsAndTriggers) {
  CharacterScene s;
  BoxCollider& zone = s.box("zone", {0, 1, 5}, {4, 2, 2}, true);
  ContactLog& zone_log = s.listen(zone.game_object());
  CharacterController& cc = s.character({0, 0, 0});
  cc.game_object().set_tag("Player");
  auto hit = s.world().raycast({{0, 1, -10}, {0, 0, 1}}, 50);
  ASSERT_TRUE(hit);
  EXPECT_EQ(hit->collider, &cc);
  EXPECT_NEAR(hit->distance, 10 - 0.4f, 1e-4f);
  EXPECT_FALSE(s.world().raycast({{0, 1.6f, 0}, {0, 0, -1}}, 50));  // the camera inside sees out
  Walker& walk = cc.game_object().add_component<Walker>();
  walk.speed = {0, 0, 3};
  s.run(150);
  EXPECT_EQ(zone_log.heard, (Lines{"enter player", "exit player"}));
}

TEST(PhysicsWorldCharacter, SwitchedOffDoesNotMove) {
  CharacterScene s;
  CharacterController& cc = s.character({0, 0, 0});
  cc.set_enabled(false);
  EXPECT_FALSE(cc.move({1, 0, 0}));
  EXPECT_EQ(cc.game_object().position(), Vec3{});
  EXPECT_THROW(cc.move({std::nanf(""), 0, 0}), std::invalid_argument);
}

}  // namespace
