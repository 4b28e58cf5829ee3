/*
 * Drives a rifle's zoom slider and checks what the zoom script makes of it on the gun, the label,
 * the fire control and the scope camera's effect. A test first writes its stored flags, shared
 * statics and slider value, then runs frames or game time, and only then reads the results,
 * because the script acts during frames and not when a value is set. Stored flags, reload state
 * and the level script's hold can each keep the fire control away while the slider is up.
 */
#include <gtest/gtest.h>

#include "engine/core/App.h"
#include "engine/core/Math.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Text.h"
#include "game/characters/LevelAIScript.h"
#include "game/common/Keys.h"
#include "game/common/Tags.h"
#include "game/mission/rifle/CameraZoominEffect.h"
#include "game/mission/rifle/MyZoomScript.h"
#include "game/mission/setup/level_loading.h"
#include "tests/game/mission/RifleTestScene.h"

namespace game::rifle_testing {
namespace {

using eng::GameObject;

class MyZoomScriptTest : public RifleScene {
 protected:
  void SetUp() override {
    build_outcome(1);
    build_rifle();
    // Fractions must survive on the slider, or the test that sets 1.2 would have nothing to round
    // up.
    slider->set_whole_numbers(false);
    GameObject& setup = app().create_object("SceneSetup");
    scene = &setup.add_component<level_loading>();
    GameObject& gun_cam = app().create_object("GunView");
    gun_view = &gun_cam.add_component<eng::Camera>();
    effect = &gun_cam.add_component<CameraZoominEffect>();
    effect->Gun = gun;
    // Starts disabled, so a test that finds the effect enabled knows the zoom script switched it
    // on.
    effect->set_enabled(false);
    zoom_image = &app().create_object("ZoomImage");
    GameObject& text_obj = app().create_object("ZoomingText");
    zooming_text = &text_obj.add_component<eng::Text>();
    GameObject& obj = app().create_object("Zoom");
    zoom = &obj.add_component<MyZoomScript>();
    zoom->MyGuns = {gun};
    zoom->ZoomSlider = slider;
    zoom->GunView = gun_view;
    zoom->ZoomingText = zooming_text;
    zoom->ZoomImage = zoom_image;
    zoom->Scr = scene;
    zoom->Scr1 = effect;
    zoom->FireButton = fire_button;
    // One frame runs with everything wired, so the components have started before a test changes
    // any value.
    step();
  }

  level_loading* scene = nullptr;
  eng::Camera* gun_view = nullptr;
  CameraZoominEffect* effect = nullptr;
  GameObject* zoom_image = nullptr;
  eng::Text* zooming_text = nullptr;
  MyZoomScript* zoom = nullptr;
};

TEST_F(MyZoomScriptTest, AtStepZeroTheScopeIsClosedAndTheFireControlHidden) {
  prefs().set_int(keys::Tutorial_lvl1, 1);
  // The camera, the hide flag, the crosshair size and the label all start at the opposite of what
  // a closed scope leaves, so the checks below cannot pass on untouched values.
  gun_view->set_enabled(false);
  gun->HideGunWhileZooming = true;
  gun->ZoomCrosshairSize = 3;
  zooming_text->text = "3x";
  step();
  EXPECT_EQ(zoom->Gun.get(), gun);
  EXPECT_FALSE(fire_button->active_self());
  EXPECT_FALSE(gun->Zooming);
  EXPECT_FALSE(zoom_image->active_self());
  EXPECT_FALSE(gun->HideGunWhileZooming);
  EXPECT_TRUE(gun_view->enabled());
  EXPECT_FLOAT_EQ(gun->ZoomCrosshairSize, 0);
  EXPECT_EQ(zooming_text->text, "");
}

TEST_F(MyZoomScriptTest, ZoomedShowsTheStepRoundedUpAndTheFireControlOnceTheTutorialIsDone) {
  prefs().set_int(keys::Tutorial_lvl1, 1);
  // A value between two steps counts as the higher one: 1.2 reads as step 2, hence "2x".
  slider->set_value(1.2f);
  step();
  EXPECT_EQ(zooming_text->text, "2x");
  EXPECT_TRUE(gun->Zooming);
  EXPECT_TRUE(effect->enabled());
  EXPECT_TRUE(fire_button->active_self());
  EXPECT_EQ(zoom->Dummy, 1);
}

// With the rifle's steps known, each label is the magnification its field of view gives: the
// first magnified step of a lens that halves the view reads "2x", not "1x".
TEST_F(MyZoomScriptTest, ZoomLabelIsTheMagnificationOfTheStep) {
  gun->fovTemp = 60;
  // The labels fit the ratio of the half-angle tangents, rounded to the nearest whole number. For
  // 4 degrees that is tan(30) / tan(2) = 0.577 / 0.0349 = 16.5, so "17x"; dividing the angles, 60
  // / 4, would give 15.
  gun->ZoomFOVLists = {60, 30, 15, 8, 4, 3};
  const char* labels[] = {"", "2x", "4x", "8x", "17x", "22x"};
  for (int s = 1; s <= 5; ++s) {
    // The limit is raised before the value is set, so that step 5 lies within the slider's range.
    slider->set_max_value(5);
    slider->set_value(static_cast<float>(s));
    step();
    EXPECT_EQ(zooming_text->text, labels[s]) << "step " << s;
  }
}

TEST_F(MyZoomScriptTest, DuringTheTutorialZoomingLeavesTheFireControlToTheTutorial) {
  prefs().set_int(keys::Tutorial_lvl1, 0);
  // Hidden beforehand: if the script showed the control while the stored flag is 0, the last check
  // would catch it.
  fire_button->set_active(false);
  slider->set_value(2);
  step();
  EXPECT_TRUE(gun->Zooming);
  EXPECT_FALSE(fire_button->active_self());
}

TEST_F(MyZoomScriptTest, ASceneWithoutTheTutorialShowsTheFireControlThroughTheScopeAtOnce) {
  prefs().set_int(keys::Tutorial_lvl1, 0);
  // With this switch off the stored 0 no longer matters, and the control simply follows the scope
  // open and closed.
  zoom->fire_after_tutorial = false;
  fire_button->set_active(false);
  slider->set_value(2);
  step();
  EXPECT_TRUE(fire_button->active_self());
  slider->set_value(0);
  step();
  EXPECT_FALSE(fire_button->active_self());
}

TEST_F(MyZoomScriptTest, NoZoomWhileAReloadRuns) {
  prefs().set_int(keys::Tutorial_lvl1, 1);
  // The flag reads the other way round from its name: false means a reload is running.
  scene->ReloadFlag = false;
  slider->set_value(2);
  step();
  EXPECT_FALSE(gun->Zooming);
  EXPECT_FALSE(fire_button->active_self());
  // The label follows the slider even though the reload keeps the gun from zooming.
  EXPECT_EQ(zooming_text->text, "2x");
}

TEST_F(MyZoomScriptTest, GunHidesAMomentAfterTheScopeOpensAndTheCameraEffectEndsHalfASecondAfterItCloses) {
  slider->set_value(1);
  step();
  EXPECT_FALSE(gun->HideGunWhileZooming);
  // The gun is still shown on the frame the scope opens and is gone 0.2 s later, so the hiding is
  // delayed.
  run_game_time(0.2);
  EXPECT_TRUE(gun->HideGunWhileZooming);
  slider->set_value(0);
  step();
  EXPECT_TRUE(effect->enabled());
  EXPECT_EQ(zoom->Dummy, 2);
  // Together the two waits bracket the half second: the effect is still on after 0.4 s and off
  // after 0.6 s.
  run_game_time(0.4);
  EXPECT_TRUE(effect->enabled());
  run_game_time(0.2);
  EXPECT_FALSE(effect->enabled());
}

TEST_F(MyZoomScriptTest, RifleDownOrMissionFailedKeepsTheFireControlHidden) {
  prefs().set_int(keys::Tutorial_lvl1, 1);
  slider->set_value(2);
  statics().Active = false;
  step();
  EXPECT_FALSE(fire_button->active_self());
  // Active is restored before Var1 changes, so each condition is shown to hide the control by
  // itself.
  statics().Active = true;
  statics().Var1 = 2;
  step();
  EXPECT_FALSE(fire_button->active_self());
}

// The rooftop gunmen have killed the player: in the seconds before the failure the scope stays
// open but the fire control stays away, whatever showed it meanwhile.
TEST_F(MyZoomScriptTest, AFireControlHeldByTheLevelScriptStaysHiddenThroughTheScope) {
  prefs().set_int(keys::Tutorial_lvl1, 1);
  slider->set_value(2);
  step();
  ASSERT_TRUE(fire_button->active_self());
  app().statics<LevelAIScriptStatics>().FireButtonOnFlag = true;
  fire_button->set_active(false);
  step();
  EXPECT_FALSE(fire_button->active_self());
  // Something else shows the control again while the hold is on; the script has to take it away
  // within the next three frames.
  fire_button->set_active(true);
  step(3);
  EXPECT_FALSE(fire_button->active_self());
  EXPECT_TRUE(gun->Zooming);
}

TEST_F(MyZoomScriptTest, CameraMovesIntoTheScopeWhileZoomedAndBackAfterwards) {
  GameObject& anchor = app().create_object("ScopeAnchor");
  // The effect is handed no reference to the anchor; it has to pick it up through this tag, which
  // the assertion on Scope confirms.
  anchor.set_tag(std::string(tags::VeltorScope));
  anchor.set_position({0, 0, 3});
  effect->set_enabled(true);
  step();
  run_game_time(0.2);
  ASSERT_EQ(effect->Scope.get(), &anchor);
  slider->set_value(1);
  run_game_time(1);
  // One second brings the camera half of the way to the anchor at z 3.
  EXPECT_NEAR(effect->game_object().position().z, 1.5f, 0.05f);
  slider->set_value(0);
  effect->MyScope = scope;
  run_game_time(0.3);
  // The way back is gradual too: 0.3 s after closing, z has dropped only from 1.5 to 1.2.
  EXPECT_NEAR(effect->game_object().position().z, 1.2f, 0.05f);
  EXPECT_EQ(scope->local_scale(), eng::Vec3::zero());
}

}  // namespace
}  // namespace game::rifle_testing
