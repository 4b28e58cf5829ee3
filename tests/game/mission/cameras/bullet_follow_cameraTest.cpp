/*
 * Checks two components that share the camera: one holds it at an offset from the bullet, the
 * other takes over and pulls it back after a decisive kill. The follower looks up the bullet
 * itself and can wait for one to appear. In the tutorial, mission index 0, it uses its own
 * starting offset, and MyFun eases that offset while the bullet flies. The pull-back is first
 * tested for when it starts and then stepped by hand to check its limits.
 */
#include "engine/core/App.h"
#include "engine/core/Math.h"
#include "engine/scene/GameObject.h"
#include "engine/store/PrefsStore.h"
#include "game/common/Keys.h"
#include "game/common/Tags.h"
#include "game/mission/cameras/AfterDeadSetCameraOnEnemy.h"
#include "game/mission/cameras/bullet_follow_action.h"
#include "game/mission/cameras/bullet_follow_camera.h"
#include "game/mission/rifle/Gun.h"
#include "tests/game/mission/DamageTestScene.h"

namespace game::testing {
namespace {

using namespace eng;

class bullet_follow_cameraTest : public DamageScene {
 protected:
  GameObject& bullet_at(Vec3 pos) {
    GameObject& b = app().create_object("my_Bullet(Clone)");
    b.set_tag(std::string(tags::Bullet));
    b.set_position(pos);
    return b;
  }
  bullet_follow_camera& follower(Vec3 offset) {
    auto& cam = app().create_object("Bullet Follow Camera").add_component<bullet_follow_camera>();
    cam.xVal = offset.x;
    cam.yVal = offset.y;
    cam.zVal = offset.z;
    return cam;
  }
};

TEST_F(bullet_follow_cameraTest, TheTutorialStartsFromItsOwnOffsetOtherMissionsFromTheScenes) {
  for (int mission : {0, 7}) {
    SCOPED_TRACE(mission);
    make_app(1);
    app().prefs().set_int(keys::level_num, mission);
    auto& cam = follower({1, 2, -4});
    step();
    // Mission 0 replaces the offset set by the scene, while mission 7 keeps (1, 2, -4). The dummy
    // fields must start from whichever offset won.
    Vec3 expected = mission == 0 ? bullet_follow_camera::kTutorialOffset : Vec3{1, 2, -4};
    EXPECT_EQ(Vec3(cam.xVal, cam.yVal, cam.zVal), expected);
    EXPECT_EQ(Vec3(cam.dummy1, cam.dummy2, cam.dummy3), expected);
  }
}

TEST_F(bullet_follow_cameraTest, TheCameraFindsTheBulletThenKeepsItsOffsetAndFacesIt) {
  app().prefs().set_int(keys::level_num, 5);
  auto& cam = follower({1, 2, -4});
  step();
  // No bullet exists yet, so the camera has to get through a step without one and look again
  // later.
  EXPECT_FALSE(cam.bullet);
  GameObject& b = bullet_at({0, 1, 10});
  step();
  EXPECT_EQ(cam.bullet.get(), &b);
  b.set_position({0, 1, 20});
  step();
  // Bullet (0, 1, 20) plus offset (1, 2, -4) gives this point exactly: the camera follows within
  // the step, without easing.
  expect_near(cam.game_object().position(), {1, 3, 16});
  EXPECT_GT(dot(cam.game_object().forward(), (b.position() - cam.game_object().position()).normalized()),
            0.999f);
}

TEST_F(bullet_follow_cameraTest, TheTutorialEasesRoundTheBulletWhileItFlies) {
  app().prefs().set_int(keys::level_num, 0);
  GameObject& b = bullet_at({0, 1, 0});
  auto& flight = b.add_component<bullet_follow_action>();
  auto& cam = follower({});
  step();
  // MyFun's easing is tied to the flight, so the test goes on only if the bullet is really flying.
  ASSERT_TRUE(flight.flag);
  cam.MyFun();
  run_game_time(0.2);
  // Each 0.02 s call moves x one step of 0.01 further out until it is past -1.17.
  EXPECT_LT(cam.xVal, -0.75f);
  // The tutorial's height already starts above 0.89, so it never eases.
  EXPECT_FLOAT_EQ(cam.yVal, 0.9f);
  run_game_time(2);
  EXPECT_LT(cam.xVal, -1.17f);
  // The limit is tested between steps of 0.01, so x ends just beyond -1.17 and by less than two
  // steps.
  EXPECT_GT(cam.xVal, -1.19f);
  float y = cam.yVal;
  flight.flag = false;
  float x = cam.xVal;
  run_game_time(1);
  EXPECT_EQ(cam.xVal, x);
  EXPECT_EQ(cam.yVal, y);
}

TEST_F(bullet_follow_cameraTest, OtherMissionsHaveNoEasing) {
  app().prefs().set_int(keys::level_num, 3);
  bullet_at({0, 1, 0}).add_component<bullet_follow_action>();
  auto& cam = follower({0.5f, 0.5f, -2});
  step();
  cam.MyFun();
  run_game_time(1);
  // The same call that eases the tutorial's offset must leave all three values alone in mission 3.
  EXPECT_EQ(Vec3(cam.xVal, cam.yVal, cam.zVal), Vec3(0.5f, 0.5f, -2));
}

class AfterDeadSetCameraOnEnemyTest : public DamageScene {};

TEST_F(AfterDeadSetCameraOnEnemyTest, PullsBackOnlyAfterADecisiveGroupKillWithNoEnemiesLeft) {
  struct Case {
    int var1;
    int enemies;
    bool pulls_back;
  };
  // Both conditions are needed: code 4 with an enemy left does nothing, and neither do codes 1 and
  // 5 with none left.
  for (Case c : {Case{4, 0, true}, Case{4, 1, false}, Case{1, 0, false}, Case{5, 0, false}}) {
    SCOPED_TRACE(std::to_string(c.var1) + "/" + std::to_string(c.enemies));
    make_app(1);
    auto& counter = app().create_object("Veltor Script").add_component<EnemyCounter>();
    counter.set_enabled(false);
    counter.TotalEnemies = c.enemies;
    app().statics<GunStatics>().Var1 = c.var1;
    GameObject& cam = app().create_object("Bullet Follow Camera");
    cam.set_position({10, 5, 10});
    auto& follow = cam.add_component<bullet_follow_camera>();
    auto& back = cam.add_component<AfterDeadSetCameraOnEnemy>();
    step();
    EXPECT_EQ(back.DeadFlag, !c.pulls_back);
    // The follower is switched off when the drift starts, as otherwise both components would set
    // the position of the same camera.
    EXPECT_EQ(follow.enabled(), !c.pulls_back);
    EXPECT_EQ(back.is_invoking("Drift"), c.pulls_back);
  }
}

TEST_F(AfterDeadSetCameraOnEnemyTest, TheDriftGrowsPerAxisUntilEachPassesItsLimit) {
  GameObject& cam = app().create_object("Bullet Follow Camera");
  auto& back = cam.add_component<AfterDeadSetCameraOnEnemy>();
  // Drift works from temp, not from the camera's current position, so the test sets it directly.
  // No step runs here, so each movement comes from a call below.
  back.temp = {10, 5, 10};
  back.Drift();
  expect_near(cam.position(), {9.9f, 4.925f, 9.25f});
  // The dummies add up the distance moved on each axis, with steps of 0.1, 0.075 and 0.75.
  expect_near({back.DummyX, back.DummyY, back.DummyZ}, {-0.1f, -0.075f, -0.75f});
  for (int i = 1; i < 8; ++i) back.Drift();
  // z has gone -0.75 ... -6.0 (eight steps) and stops there after its ninth step passes -6.
  EXPECT_NEAR(back.DummyZ, -6.0f, 1e-4);
  float z = back.temp.z;
  back.Drift();
  // The ninth step is still added to the total, 6.0 + 0.75 = 6.75, but since that is past the
  // limit temp.z no longer moves.
  EXPECT_NEAR(back.DummyZ, -6.75f, 1e-4);
  EXPECT_FLOAT_EQ(back.temp.z, z);
  // This makes 49 calls in all. x needs about 30 steps of 0.1 to reach 3 and y 27 steps of 0.075
  // to pass 2, so each axis is at rest by now.
  for (int i = 0; i < 40; ++i) back.Drift();
  Vec3 resting = cam.position();
  back.Drift();
  EXPECT_EQ(cam.position(), resting);
  EXPECT_LT(back.DummyX, -3.0f);
  EXPECT_LT(back.DummyY, -2.0f);
}

}  // namespace
}  // namespace game::testing
