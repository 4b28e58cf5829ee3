/*
 * Checks how the fire button, the zoom slider and mouse movement reach the rifle and the view.
 * SetUp builds the whole rig and takes the first step, so each test begins with started
 * components. Tests feed input or move the slider, step, and read the outcome on the rifle, the
 * touch button or the view controller. The slider plays two parts: at zero it disables firing, and
 * leaving or returning to zero toggles the zoom.
 */
#include <gtest/gtest.h>

#include <climits>
#include <vector>

#include "engine/anim/Animation.h"
#include "engine/core/App.h"
#include "engine/input/Input.h"
#include "engine/scene/GameObject.h"
#include "engine/touch/FireControl.h"
#include "game/mission/rifle/FPSController.h"
#include "game/mission/rifle/FPSInputController.h"
#include "game/mission/rifle/GunHanddle.h"
#include "tests/game/mission/RifleTestScene.h"

namespace game::rifle_testing {
namespace {

using eng::GameObject;

// The player rig: gun handler, view controller and input on one object, the rifle below it, and
// the fire control's touch button.
class FPSInputControllerTest : public RifleScene {
 protected:
  void SetUp() override {
    build_outcome(3);
    build_rifle();
    GameObject& eye = app().create_object("FPSCamera", player);
    eye.set_tag("MainCamera");
    camera = &eye.add_component<eng::Camera>();
    gun->Bullets = {"templates/tracer"};
    // Every accepted press fires: a semi-automatic action with a deep clip and no bolt to wait for.
    gun->SemiAuto = true;
    auto& anim = gun->game_object().add_component<eng::Animation>();
    anim.set_clips({"Idle, 1, loop"});
    handler = &player->add_component<GunHanddle>();
    handler->FPScamera = camera;
    player->add_component<FPSController>();
    touch_button = &fire_button->add_component<eng::FireControl>();
    GameObject& input_obj = *player;
    // The object is switched off while the input controller is added, so that its slider and fire
    // button are assigned before it wakes.
    input_obj.set_active(false);
    controller = &input_obj.add_component<FPSInputController>();
    controller->s = slider;
    controller->FireButton = fire_button;
    input_obj.set_active(true);
    step();
    // Set after the first step, because the rifle's start overwrites Clip with the size of the
    // equipped gun's clip.
    gun->Clip = 1000;
  }

  // The fed state holds until it is changed, so one call with true keeps the button down over many
  // steps.
  void hold_fire(bool on) { app().input().feed_button("Fire1", on); }

  eng::Camera* camera = nullptr;
  GunHanddle* handler = nullptr;
  FPSInputController* controller = nullptr;
  eng::FireControl* touch_button = nullptr;
};

TEST_F(FPSInputControllerTest, TakesTheViewAndGunHandlerFromItsOwnObject) {
  EXPECT_EQ(controller->gunHanddle.get(), handler);
  EXPECT_EQ(controller->FPSmotor.get(), player->get_component<FPSController>());
  EXPECT_EQ(handler->CurrentGun.get(), gun);
}

TEST_F(FPSInputControllerTest, HoldingFireShootsAtMostOncePerThreeQuartersOfASecond) {
  // Fire is dead at zoom step zero, so the slider has to be raised before the button can do
  // anything.
  slider->set_value(1);
  run_game_time(1);
  hold_fire(true);
  std::vector<double> shots;
  int fired = gun->bullets_fired;
  double end = app().clock().time + 3;
  while (app().clock().time < end) {
    step();
    if (gun->bullets_fired != fired) {
      fired = gun->bullets_fired;
      shots.push_back(app().clock().time);
    }
  }
  // Shots 0.75 seconds apart fall at about 0, 0.75, 1.5 and 2.25; a fifth would come no sooner
  // than 3, when the loop ends. The small allowance below covers rounding in the clock.
  ASSERT_EQ(shots.size(), 4u);
  for (size_t i = 1; i < shots.size(); ++i) EXPECT_GE(shots[i] - shots[i - 1], 0.75 - 1e-6);
}

TEST_F(FPSInputControllerTest, FireControlIsLockedBetweenShotsAndDeadAtZoomStepZero) {
  slider->set_value(1);
  step();
  EXPECT_TRUE(touch_button->enabled());
  hold_fire(true);
  step();
  hold_fire(false);
  EXPECT_FALSE(controller->ShootButtonFlag);
  EXPECT_FALSE(touch_button->enabled());
  // 0.7 seconds is still inside the lock of 0.75, while the further 0.1 passes it. The extra step
  // lets the controller switch the button back on.
  run_game_time(0.7);
  EXPECT_FALSE(touch_button->enabled());
  run_game_time(0.1);
  step();
  EXPECT_TRUE(controller->ShootButtonFlag);
  EXPECT_TRUE(touch_button->enabled());

  slider->set_value(0);
  step();
  EXPECT_FALSE(touch_button->enabled());
}

TEST_F(FPSInputControllerTest, LevelScriptFlagKeepsTheFireControlDead) {
  slider->set_value(2);
  // Despite its name, true holds the touch button off, even at a zoom step that would enable it.
  app().statics<LevelAIScriptStatics>().FireButtonOnFlag = true;
  step();
  EXPECT_FALSE(touch_button->enabled());
  app().statics<LevelAIScriptStatics>().FireButtonOnFlag = false;
  step();
  EXPECT_TRUE(touch_button->enabled());
}

TEST_F(FPSInputControllerTest, SliderReachingAStepTogglesZoomOnceAndBackAtZeroTogglesItOff) {
  slider->set_value(1);
  step();
  EXPECT_EQ(controller->count, 1);
  EXPECT_TRUE(controller->temp);
  EXPECT_TRUE(gun->Zooming);
  // The toggle steps the slider on by one.
  EXPECT_FLOAT_EQ(slider->value(), 2);
  // The slider now stands at 2 because of the toggle itself. The unchanged count shows that this
  // move is not taken for another request, which would send the zoom running on.
  step(5);
  EXPECT_EQ(controller->count, 1);
  slider->set_value(0);
  step();
  EXPECT_FALSE(gun->Zooming);
  EXPECT_FALSE(controller->temp);
  EXPECT_TRUE(controller->temp1);
}

TEST_F(FPSInputControllerTest, DragTurnsTheView) {
  auto* view = player->get_component<FPSController>();
  app().input().feed_axis("Mouse X", 0.5f);
  step();
  EXPECT_FLOAT_EQ(view->mouseDirection.x, 0.5f);
  // The view may take the drag in the frame after it arrived.
  step();
  EXPECT_GT(view->rotationXtemp, 0);
  // The drag is used up once taken; if it stayed, the view would go on turning without input.
  EXPECT_FLOAT_EQ(view->mouseDirection.x, 0);
}

TEST_F(FPSInputControllerTest, ZoomCountStopsAtTheLargestInt) {
  step();
  // Adding one to the largest int is undefined behaviour in C++, so the count has to stay put
  // while the zoom still toggles.
  controller->count = INT_MAX;
  slider->set_value(1);
  step();
  EXPECT_EQ(controller->count, INT_MAX);
  EXPECT_TRUE(gun->Zooming);
}

}  // namespace
}  // namespace game::rifle_testing
