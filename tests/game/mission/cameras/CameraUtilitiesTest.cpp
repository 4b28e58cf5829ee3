/*
 * Checks four small camera helpers against results worked out by hand: an eased follow, an orbit,
 * a timed release from a parent and a timed turn. Each test builds its own objects, and the timed
 * ones look just before and just after the expected moment.
 */
#include "engine/core/App.h"
#include "engine/core/Math.h"
#include "engine/scene/GameObject.h"
#include "game/mission/cameras/MyCameraFollow.h"
#include "game/mission/cameras/RotateCaneraOf11.h"
#include "game/mission/cameras/SettingParentNull.h"
#include "game/mission/cameras/rotate_around_bullet.h"
#include "tests/game/mission/DamageTestScene.h"

namespace game::testing {
namespace {

using namespace eng;

class CameraUtilitiesTest : public DamageScene {};

TEST_F(CameraUtilitiesTest, MyCameraFollowEasesAnEighthOfTheWayEachPhysicsStep) {
  GameObject& target = app().create_object("Gun");
  target.set_position({0, 0, 10});
  GameObject& c = app().create_object("Gun View Camera");
  auto& follow = c.add_component<MyCameraFollow>();
  follow.target = &target;
  follow.offset = {0, 2, -4};
  follow.fixed_update();
  // The goal is target plus offset, (0, 2, 6). One call from the origin covers an eighth of it,
  // giving (0, 0.25, 0.75).
  expect_near(c.position(), Vec3{0, 2, 6} * 0.125f);
  run_game_time(2);
  // Each call leaves seven eighths of the gap, so the camera nears the goal without landing on it,
  // hence the wider tolerance.
  expect_near(c.position(), {0, 2, 6}, 0.05f);
  EXPECT_GT(dot(c.forward(), (target.position() - c.position()).normalized()), 0.999f);
}

TEST_F(CameraUtilitiesTest, RotateAroundBulletOrbitsAboutTheWorldForwardAxis) {
  GameObject& target = app().create_object("Bullet");
  target.set_position({0, 0, 5});
  GameObject& c = app().create_object("Orbit");
  c.set_position({2, 0, 5});
  auto& orbit = c.add_component<rotate_around_bullet>();
  orbit.target = &target;
  orbit.speed = 90;
  run_game_time(1);
  // 90 degrees in one second carries the arm (2, 0) round to (0, 2) while z stays at 5.
  expect_near(c.position(), {0, 2, 5}, 0.1f);
}

TEST_F(CameraUtilitiesTest, SettingParentNullLetsGoAfterItsTimeInPlace) {
  GameObject& parent = app().create_object("Bullet");
  parent.set_position({0, 0, 5});
  GameObject& c = app().create_object("Gun Models", &parent);
  c.set_local_position({1, 0, 0});
  c.add_component<SettingParentNull>().Time = 2;
  run_game_time(1.9);
  EXPECT_EQ(c.parent(), &parent);
  run_game_time(0.2);
  EXPECT_EQ(c.parent(), nullptr);
  // Local (1, 0, 0) under a parent at z = 5 is world (1, 0, 5), which must survive the release.
  expect_near(c.position(), {1, 0, 5});
}

TEST_F(CameraUtilitiesTest, RotateCaneraOf11FacesAlongXATenthOfASecondIn) {
  GameObject& c = app().create_object("Camera 11");
  c.add_component<RotateCaneraOf11>();
  step();
  EXPECT_EQ(c.forward(), Vec3::forward());
  run_game_time(0.12);
  expect_near(c.forward(), Vec3::right());
}

}  // namespace
}  // namespace game::testing
