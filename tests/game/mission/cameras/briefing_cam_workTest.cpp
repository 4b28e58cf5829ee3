/*
 * Checks how the briefing camera picks its start and target from the spawned mission level, and
 * where it comes to rest. The level hangs on the briefing script's mylevel, so mission_level() has
 * to run before the camera's first step. One test leaves the camera unwired and the other gives it
 * its own target and turns the smoothing options off.
 */
#include "engine/core/App.h"
#include "engine/core/Math.h"
#include "engine/scene/GameObject.h"
#include "game/mission/cameras/briefing_cam_work.h"
#include "game/rules/mission_briefing_script.h"
#include "tests/game/mission/DamageTestScene.h"

namespace game::testing {
namespace {

using namespace eng;

class briefing_cam_workTest : public DamageScene {
 protected:
  briefing_cam_workTest() { registry().add<mission_briefing_script>("mission_briefing_script"); }
  // The mission template: child 0 the camera's start mark, child 1 what it follows.
  GameObject& mission_level() {
    GameObject& level = app().create_object("Level_05(Clone)");
    app().create_object("Cam Start", &level).set_position({0, 10, -30});
    GameObject& aim = app().create_object("Cam Target", &level);
    aim.set_position({0, 0, 20});
    // Switched off: only the spawned level it holds matters here.
    auto& briefing = app().create_object("Briefing").add_component<mission_briefing_script>();
    briefing.set_enabled(false);
    briefing.mylevel = &level;
    return level;
  }
};

TEST_F(briefing_cam_workTest, StartsAtTheMissionsMarkAndSettlesBehindAndAboveItsTarget) {
  GameObject& level = mission_level();
  auto& cam = app().create_object("Briefing Camera").add_component<briefing_cam_work>();
  step();
  EXPECT_EQ(cam.target.get(), level.child(1));
  Vec3 first = cam.game_object().position();
  // The camera was created at the origin, over 31 units from the mark, so being within 5 after one
  // step means it was placed there, not eased across.
  EXPECT_LT(distance(first, {0, 10, -30}), 5.0f);
  run_game_time(5);
  // With the target at (0, 0, 20), this is 3 units above it and 3 behind it.
  expect_near(cam.game_object().position(), {0, 3, 17}, 1e-2f);
  EXPECT_GT(dot(cam.game_object().forward(), (Vec3{0, 0, 20} - cam.game_object().position()).normalized()),
            0.999f);
}

TEST_F(briefing_cam_workTest, AWiredMainCameraKeepsItsOwnTarget) {
  mission_level();
  GameObject& mine = app().create_object("Other Target");
  mine.set_position({50, 0, 0});
  GameObject& c = app().create_object("Briefing Camera");
  c.set_position({50, 3, -3});
  auto& cam = c.add_component<briefing_cam_work>();
  cam.main_cam = true;
  cam.target = &mine;
  cam.followBehind = false;
  cam.smoothRotation = false;
  run_game_time(3);
  EXPECT_EQ(cam.target.get(), &mine);
  // With followBehind off the resting place is on the far side of the target: the camera crosses
  // from z = -3 to z = 3. The level's own target at z = 20 must have no effect.
  expect_near(c.position(), {50, 3, 3}, 1e-2f);
}

}  // namespace
}  // namespace game::testing
