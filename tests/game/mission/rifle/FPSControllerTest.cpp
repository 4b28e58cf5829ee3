/*
 * Checks the controller that turns the player's view: angle clamping, limits taken from the
 * briefing, drag smoothing, kick, scope noise and the gun camera. The clamp cases call a static
 * function and need no scene. The other tests use build(), whose single step lets the controller
 * start and find its camera before a test changes its fields.
 */
#include <gtest/gtest.h>

#include "engine/core/App.h"
#include "engine/scene/GameObject.h"
#include "game/common/Keys.h"
#include "game/mission/rifle/FPSController.h"
#include "game/rules/mission_briefing_script.h"
#include "tests/game/mission/RifleTestScene.h"

namespace game::rifle_testing {
namespace {

using eng::GameObject;

struct AngleCase {
  float angle, min, max, out;
};

class ClampAngle : public ::testing::TestWithParam<AngleCase> {};

TEST_P(ClampAngle, WrapsOnceIntoPlusMinus360ThenClamps) {
  const AngleCase& c = GetParam();
  EXPECT_FLOAT_EQ(FPSController::clamp_angle(c.angle, c.min, c.max), c.out);
}

// Wrapping adds or subtracts 360 once, and only beyond plus or minus 360: 370 becomes 10 and -400
// becomes -40. 350 is inside that range, so it is not read as -10 but clamped to 60.
INSTANTIATE_TEST_SUITE_P(Angles, ClampAngle,
                         ::testing::Values(AngleCase{10, -60, 60, 10}, AngleCase{-70, -60, 60, -60},
                                           AngleCase{370, -360, 360, 10}, AngleCase{-400, -360, 360, -40},
                                           AngleCase{350, -60, 60, 60}));

class FPSControllerTest : public RifleScene {
 protected:
  FPSController& build() {
    GameObject& obj = app().create_object("Player");
    GameObject& eye = app().create_object("FPSCamera", &obj);
    camera = &eye.add_component<eng::Camera>();
    view = &obj.add_component<FPSController>();
    step();
    return *view;
  }
  eng::Camera* camera = nullptr;
  FPSController* view = nullptr;
};

TEST_F(FPSControllerTest, FindsItsCameraAndRegistersItself) {
  build();
  EXPECT_EQ(view->FPSCamera.get(), camera);
  EXPECT_EQ(FPSController::instance(app()), view);
}

TEST_F(FPSControllerTest, HorizontalLimitsComeFromTheBriefingForTheStoredMission) {
  // Must be stored before the controller starts. Level 2 picks the third entry of each list, -30
  // and 30.
  prefs().set_int(keys::level_num, 2);
  GameObject& brief = app().create_object("Briefing");
  auto& briefing = brief.add_component<mission_briefing_script>();
  briefing.minX = {-10, -20, -30};
  briefing.maxX = {10, 20, 30};
  build();
  // The limits arrive with a delay, somewhere between 0.2 and 0.4 seconds; until then the wide
  // default of -360 stands.
  run_game_time(0.2);
  EXPECT_FLOAT_EQ(view->minimumX, -360);
  run_game_time(0.2);
  EXPECT_FLOAT_EQ(view->minimumX, -30);
  EXPECT_FLOAT_EQ(view->maximumX, 30);
}

TEST_F(FPSControllerTest, DragIsSmoothedAndHeldWithinTheLimits) {
  build();
  view->maximumX = 10;
  view->Aim({1, 0});
  step();
  // One third of the way toward the drag's 15 degrees, and the target held at the limit.
  EXPECT_FLOAT_EQ(view->rotationX, 5);
  // Smoothing reads the target before the clamp does: 15 / 3 gives 5, and only then is 15 cut to
  // 10. Clamping first would give about 3.33.
  EXPECT_FLOAT_EQ(view->rotationXtemp, 10);
  view->Aim({0, 0});
  step(200);
  EXPECT_NEAR(view->rotationX, 10, 1e-3f);
}

TEST_F(FPSControllerTest, KickFadesAndTheRollOffsetRelaxes) {
  build();
  view->Stun(10);
  view->CameraForceRotation({0, 0, 20});
  step();
  // One step takes a twentieth off the kick, 10 to 9.5.
  EXPECT_NEAR(view->stunY, 9.5f, 1e-4f);
  run_game_time(3);
  EXPECT_LT(view->stunY, 0.1f);
  EXPECT_LT(view->localCameraRotationOffset.z, 1);
}

TEST_F(FPSControllerTest, HoldingTheBreathCalmsTheScopeNoise) {
  build();
  view->Noise = true;
  view->noiseX = view->noiseY = 50;
  view->Holdbreath(0);
  run_game_time(3);
  EXPECT_NEAR(view->breathHolderVal, 0, 1e-3f);
  float before = view->rotationXtemp;
  run_game_time(1);
  // With the breath value at zero the noise no longer moves the aim target, though noise_x()
  // itself is still not zero.
  EXPECT_NEAR(view->rotationXtemp, before, 1e-3f);
  EXPECT_NE(view->noise_x(), 0);
  view->Noise = false;
  step();
  EXPECT_EQ(view->noise_x(), 0);
  EXPECT_EQ(view->noise_y(), 0);
}

TEST_F(FPSControllerTest, HideGunSwitchesTheGunCamera) {
  build();
  GameObject& gun_cam = app().create_object("GunView");
  view->GunView = &gun_cam.add_component<eng::Camera>();
  // The argument says whether the gun is shown, so false switches its camera off.
  view->HideGun(false);
  EXPECT_FALSE(view->GunView->enabled());
  view->HideGun(true);
  EXPECT_TRUE(view->GunView->enabled());
}

}  // namespace
}  // namespace game::rifle_testing
