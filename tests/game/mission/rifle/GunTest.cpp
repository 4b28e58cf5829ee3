/*
 * Checks a single rifle from its start values through firing, bolting and reloading to zoom,
 * scope, range and crosshair. Most tests call build(), which assembles the rifle and takes one
 * step, and then give commands and advance the clock. After a shot the state goes from ready to
 * cooldown to bolting and back to ready; a reload goes through reload start and reloading, then
 * bolting. Start reads preferences and resets counters, so tests about start set their values
 * first and assemble their own rifle.
 */
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "engine/anim/Animation.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/App.h"
#include "engine/core/Math.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Text.h"
#include "game/common/Keys.h"
#include "game/mission/rifle/FPSController.h"
#include "game/mission/rifle/Gun.h"
#include "game/mission/rifle/MyZoomScript.h"
#include "game/mission/setup/level_loading.h"
#include "game/rules/mission_briefing_script.h"
#include "game/rules/pause_game.h"
#include "tests/game/mission/RifleTestScene.h"

namespace game::rifle_testing {
namespace {

using eng::GameObject;

class GunTest : public RifleScene {
 protected:
  // A rifle with bolt, reload and idle clips, a camera, a shell spawn point and a sound source,
  // started on the hunting rifle's stock two-bullet clip.
  void build() {
    build_outcome(2);
    build_rifle();
    GameObject& eye = app().create_object("FPSCamera");
    eye.set_tag("MainCamera");
    camera = &eye.add_component<eng::Camera>();
    camera->field_of_view = 60;
    gun->NormalCamera = camera;
    gun->Bullets = {"templates/tracer"};
    gun->Shell = {"templates/shell"};
    gun->ShellSpawn = &app().create_object("ShellSpawn");
    anim = &gun->game_object().add_component<eng::Animation>();
    // With automatic play off, a playing Idle clip must have been started by the rifle.
    anim->play_automatically = false;
    // The lengths set the times used in the tests: the shell is out within 0.45 seconds of the
    // one-second bolt, and the clip is refilled between 1.5 and 1.7 seconds into the two-second
    // reload.
    anim->set_clips({"Idle, 1, loop", "Bolt, 1, once", "Reload, 2, once"});
    audio = &gun->game_object().add_component<eng::AudioSource>();
    step();
  }

  // Steps until the clock passes `t`.
  void run_until(double t) {
    while (app().clock().time < t) step();
  }

  // Counts spawned copies by the name they get from the template, so each ejected shell adds one.
  size_t shells() { return count_named("shell(Clone)"); }

  eng::Camera* camera = nullptr;
  eng::Animation* anim = nullptr;
  eng::AudioSource* audio = nullptr;
};

// The equipped gun's index and the stored magazine level go in; clip is the size expected from
// them.
struct StartCase {
  int gun;
  int magazine;
  int clip;
};

class GunClip : public GunTest, public ::testing::WithParamInterface<StartCase> {};

TEST_P(GunClip, StartPublishesTheClipOfTheEquippedGun) {
  const StartCase& c = GetParam();
  // These are stored before the rifle is built and stepped, because start works out the clip from
  // them.
  prefs().set_int(keys::gun, c.gun);
  prefs().set_int(keys::GunMagazine1, c.magazine);
  prefs().set_int(keys::ammo, 3);
  build_outcome(1);
  build_rifle();
  // The largest clip is 4, so with five icons at least one has to stay dark. They begin switched
  // off, which means the lit ones were lit by the rifle.
  for (int i = 0; i < 5; ++i) {
    GameObject& icon = app().create_object("Icon" + std::to_string(i));
    icon.set_active(false);
    gun->BulletsImage.emplace_back(&icon);
  }
  step();
  EXPECT_EQ(prefs().get_int(keys::NumOfBullets), c.clip);
  EXPECT_EQ(gun->Clip, c.clip);
  EXPECT_EQ(gun->ClipSize, c.clip);
  EXPECT_EQ(prefs().get_int(keys::ammo_pack), c.clip);
  EXPECT_EQ(prefs().get_int(keys::bullet_count), c.clip);
  // The spare rounds come from the ammo preference, 3, while the ammo_pack preference receives the
  // clip size instead.
  EXPECT_EQ(gun->AmmoPack, 3);
  for (int i = 0; i < 5; ++i) EXPECT_EQ(gun->BulletsImage[i]->active_self(), i < c.clip) << "icon " << i;
}

// For gun 0 the magazine levels 0 to 3 give 2, 3, 4 and 4 rounds, so the last level adds nothing.
// Guns 1 and 6 hold 4 whatever the level used here.
INSTANTIATE_TEST_SUITE_P(ByGunAndMagazine, GunClip,
                         ::testing::Values(StartCase{0, 0, 2}, StartCase{0, 1, 3}, StartCase{0, 2, 4},
                                           StartCase{0, 3, 4}, StartCase{1, 0, 4}, StartCase{6, 3, 4}));

TEST_F(GunTest, StartResetsTheMissionCountersButNotActiveOrTheInnocentName) {
  // Each counter starts at a value other than zero, so that the reset can be seen. Active and
  // InnocentName are set away from their usual values to show that start leaves them alone.
  statics().Var1 = 2;
  statics().dummyVar = 1;
  statics().HeadshotCounter = 3;
  statics().BodyShotCounter = 4;
  statics().running_killing_counter = 5;
  statics().Active = false;
  statics().InnocentName = "Old Lady";
  prefs().set_int(keys::total_score, 900);
  build_outcome(1);
  build_rifle();
  gun->head_shot_person_name = "Boss Head";
  step();
  EXPECT_EQ(statics().Var1, 0);
  EXPECT_EQ(statics().dummyVar, 0);
  EXPECT_EQ(statics().HeadshotCounter, 0);
  EXPECT_EQ(statics().BodyShotCounter, 0);
  EXPECT_EQ(statics().running_killing_counter, 0);
  EXPECT_FALSE(statics().Active);
  EXPECT_EQ(statics().InnocentName, "Old Lady");
  EXPECT_EQ(statics().instance.get(), gun);
  EXPECT_EQ(prefs().get_int(keys::total_score), 0);
  EXPECT_EQ(prefs().get_string(keys::person), "Boss Head");
}

TEST_F(GunTest, BoltCycleAfterAShot) {
  build();
  // Late enough for the rifle to accept a shot, yet early enough for the cooldown to be seen,
  // since it ends at a fixed clock time.
  run_until(0.5);
  ASSERT_EQ(gun->Clip, 2);
  gun->Shoot();
  EXPECT_EQ(gun->bullets_fired, 1);
  EXPECT_EQ(gun->gunState, Gun::kCooldown);
  // The shot empties the chamber but leaves the clip alone.
  EXPECT_EQ(gun->AmmoIn, 0);
  // The cooldown ends when the clock passes CooldownTime, however long ago the shot was.
  run_until(0.78);
  EXPECT_EQ(gun->gunState, Gun::kCooldown);
  run_until(0.85);
  EXPECT_EQ(gun->gunState, Gun::kBolting);
  // The clip gives up its round when the bolt starts, 2 to 1, whereas AmmoIn becomes 1 only when
  // the bolt ends. In between the round is in neither count.
  EXPECT_EQ(gun->Clip, 1);
  EXPECT_EQ(shells(), 0u);
  double bolt_start = app().clock().time;
  run_until(bolt_start + 0.45);
  EXPECT_EQ(shells(), 1u);
  // The shell is already out while the bolt is still moving; the count of 1 after the bolt shows
  // that it is ejected once.
  EXPECT_TRUE(gun->boltout);
  EXPECT_EQ(gun->gunState, Gun::kBolting);
  gun->Shoot();
  EXPECT_EQ(gun->bullets_fired, 1) << "no shot while bolting";
  run_until(bolt_start + 1.0);
  EXPECT_EQ(gun->gunState, Gun::kReady);
  EXPECT_EQ(gun->AmmoIn, 1);
  EXPECT_EQ(shells(), 1u);
  EXPECT_TRUE(anim->is_playing("Idle"));

  // Long after the first cooldown the next one ends at once.
  run_until(5);
  gun->Shoot();
  EXPECT_EQ(gun->bullets_fired, 2);
  step();
  EXPECT_NE(gun->gunState, Gun::kCooldown);
}

TEST_F(GunTest, NoShotBeforeTheFireRateTime) {
  build();
  // Guards the test's premise: if the first step took the clock past the fire-rate time, the
  // refusal below would prove nothing.
  ASSERT_LT(app().clock().time, 0.2);
  gun->Shoot();
  EXPECT_EQ(gun->bullets_fired, 0);
  EXPECT_EQ(gun->AmmoIn, 1);
}

TEST_F(GunTest, EmptyClipReloadsToTheClipSize) {
  build();
  run_until(1);
  gun->Reload();
  EXPECT_EQ(gun->gunState, Gun::kReloadStart);
  // Set after Reload(), so it is the step out of reload start that has to close the scope.
  gun->Zooming = true;
  step();
  EXPECT_EQ(gun->gunState, Gun::kReloading);
  EXPECT_FALSE(gun->Zooming);
  double start = app().clock().time;
  run_until(start + 1.5);
  EXPECT_EQ(gun->gunState, Gun::kReloading);
  // The rounds still in the clip are given up, and the count stays at zero until the refill.
  EXPECT_EQ(gun->Clip, 0);
  run_until(start + 1.7);
  // Refilled, then the bolt chambers the first round from it.
  EXPECT_EQ(gun->gunState, Gun::kBolting);
  // The refill brings 2 and the bolt takes 1 at once.
  EXPECT_EQ(gun->Clip, 1);
}

TEST_F(GunTest, ReloadIsRefusedOutsideTheReadyState) {
  build();
  run_until(1);
  gun->Shoot();
  ASSERT_EQ(gun->gunState, Gun::kCooldown);
  gun->Reload();
  EXPECT_EQ(gun->gunState, Gun::kCooldown);
}

TEST_F(GunTest, WithoutSpareBulletsAnEmptyRifleCyclesBetweenReadyAndReloadStart) {
  build();
  gun->InfinityAmmo = false;
  gun->AmmoPack = 0;
  run_until(1);
  gun->Reload();
  // Gathers each state seen after a step. Reloading and bolting must be absent, since there is
  // nothing to load, and the repeated trigger pulls must not fire either.
  std::set<int> states;
  for (int i = 0; i < 60; ++i) {
    step();
    states.insert(gun->gunState);
    gun->Shoot();
  }
  EXPECT_EQ(states, (std::set<int>{Gun::kReady, Gun::kReloadStart}));
  EXPECT_EQ(gun->bullets_fired, 0);
  EXPECT_EQ(gun->Clip, 0);
}

TEST_F(GunTest, LimitedAmmunitionReloadTakesFromThePack) {
  build();
  gun->InfinityAmmo = false;
  gun->AmmoPack = 3;
  run_until(1);
  gun->Reload();
  run_until(3);
  // The first reload takes a full clip of 2 from the pack of 3.
  EXPECT_EQ(gun->AmmoPack, 1);
  // Waits for the bolt to finish, because a reload is accepted only in the ready state.
  run_until(5);
  ASSERT_EQ(gun->gunState, Gun::kReady);
  gun->Reload();
  run_until(8);
  // The second reload finds only 1 spare round and takes that instead of a full clip.
  EXPECT_EQ(gun->AmmoPack, 0);
  EXPECT_EQ(gun->Clip, 0) << "the single spare round went into the chamber";
  EXPECT_EQ(gun->AmmoIn, 1);
}

TEST_F(GunTest, SemiAutomaticShotChambersTheNextRoundAtOnce) {
  build();
  gun->SemiAuto = true;
  run_until(1);
  gun->Shoot();
  // No cooldown or bolt follows: the next round moves straight from clip to chamber, 2 to 1. The
  // shell appears a step later.
  EXPECT_EQ(gun->gunState, Gun::kReady);
  EXPECT_EQ(gun->AmmoIn, 1);
  EXPECT_EQ(gun->Clip, 1);
  step();
  EXPECT_EQ(shells(), 1u);
  gun->Shoot();
  EXPECT_EQ(gun->Clip, 0);
  // Taking the last round out of the clip, 1 to 0, starts the reload within the same call.
  EXPECT_EQ(gun->gunState, Gun::kReloadStart);
}

struct PitchCase {
  float time_scale;
  float pitch;
};

class GunPitch : public GunTest, public ::testing::WithParamInterface<PitchCase> {};

// The pitch is the larger of the time scale and 0.5, so 0.8 passes through while 0.3 and 0 both
// give 0.5. The step still updates the rifle when game time stands still.
TEST_P(GunPitch, FollowsTheTimeScaleButNeverDropsBelowHalf) {
  build();
  app().clock().time_scale = GetParam().time_scale;
  step();
  EXPECT_FLOAT_EQ(audio->pitch, GetParam().pitch);
}

INSTANTIATE_TEST_SUITE_P(TimeScales, GunPitch,
                         ::testing::Values(PitchCase{1, 1}, PitchCase{0.8f, 0.8f}, PitchCase{0.5f, 0.5f},
                                           PitchCase{0.3f, 0.5f}, PitchCase{0, 0.5f}));

struct TutorialCase {
  int level;
  int user;
  bool replaced;
};

class TutorialZoom : public GunTest, public ::testing::WithParamInterface<TutorialCase> {};

// The steps are swapped only when both the level and the user are 0; the other two cases each
// break one of these conditions.
TEST_P(TutorialZoom, TutorialMissionTakesItsOwnZoomStepsOneSecondAfterStart) {
  prefs().set_int(keys::level_num, GetParam().level);
  prefs().set_int(keys::user, GetParam().user);
  build_outcome(1);
  build_rifle();
  gun->ZoomFOVLists = {40, 20, 10};
  // One entry longer than the rifle's own list. Only the first three are taken, so the number of
  // zoom steps stays the same.
  gun->fov_cam_zoom_gun = {30, 15, 5, 1};
  step();
  run_game_time(0.9);
  EXPECT_EQ(gun->ZoomFOVLists, (std::vector<float>{40, 20, 10}));
  run_game_time(0.2);
  if (GetParam().replaced)
    EXPECT_EQ(gun->ZoomFOVLists, (std::vector<float>{30, 15, 5}));
  else
    EXPECT_EQ(gun->ZoomFOVLists, (std::vector<float>{40, 20, 10}));
}

INSTANTIATE_TEST_SUITE_P(MissionAndUser, TutorialZoom,
                         ::testing::Values(TutorialCase{0, 0, true}, TutorialCase{0, 1, false},
                                           TutorialCase{3, 0, false}));

TEST_F(GunTest, FailedShotKeepsTheFireControlHiddenWhateverShowsItAgain) {
  build();
  prefs().set_int(keys::Tutorial_lvl1, 1);
  GameObject& zoom_obj = app().create_object("Zoom");
  auto& zoom = zoom_obj.add_component<MyZoomScript>();
  zoom.Gun = gun;
  zoom.ZoomSlider = slider;
  zoom.FireButton = fire_button;
  GameObject& setup = app().create_object("SceneSetup");
  zoom.Scr = &setup.add_component<level_loading>();
  slider->set_value(2);
  step();
  // Makes sure the button is really shown at this zoom step, so that its vanishing below comes
  // from Var1.
  ASSERT_TRUE(fire_button->active_self());
  statics().Var1 = 2;
  for (int i = 0; i < 10; ++i) {
    // Shown again before each step, so hiding it a single time would not be enough.
    fire_button->set_active(true);
    step();
    EXPECT_FALSE(fire_button->active_self());
  }
}

TEST_F(GunTest, ZoomedFieldOfViewEasesTowardTheStepOfTheSlider) {
  build();
  gun->ZoomFOVLists = {40, 20, 10};
  gun->Zooming = true;
  slider->set_value(2);
  step();
  // Each step covers a tenth of the gap. Slider value 2 picks 10, so 60 moves by 5 to 55; without
  // zoom the goal is 60 again, and 55 moves by 0.5.
  EXPECT_NEAR(camera->field_of_view, 55, 1e-3f);
  EXPECT_NEAR(gun->MouseSensitiveZoom, 0.16f, 1e-5f);
  gun->Zooming = false;
  step();
  EXPECT_NEAR(camera->field_of_view, 55.5f, 1e-3f);
}

// The scope's one range figure is the distance to what the centre of the lens points at, in
// metres: it follows the aim, and the zoom step and field of view do not change it.
struct RangeCase {
  float wall_distance;  // metres ahead of the eye; 0 for no wall
  bool zoomed;
  float fov;
  const char* label;
};

class GunRange : public GunTest, public ::testing::WithParamInterface<RangeCase> {};

TEST_P(GunRange, RangeLabelIsTheDistanceAlongTheCentreRayInMetres) {
  const RangeCase& c = GetParam();
  build();
  app().create_object("Overlay", scope);
  GameObject& holder = app().create_object("Range", scope);
  GameObject& label_obj = app().create_object("Label", &holder);
  auto& label = label_obj.add_component<eng::Text>();
  if (c.wall_distance > 0) {
    // A wall straight ahead and, off to the side where the lens does not point, a nearer one.
    GameObject& wall = app().create_object("Wall");
    // The box is one unit thick, so its centre lies half a unit further back to put the near face
    // at the wanted distance: 50.5 - 0.5 = 50.
    wall.set_position({0, 0, c.wall_distance + 0.5f});
    wall.add_component<eng::BoxCollider>().size = {20, 20, 1};
    GameObject& aside = app().create_object("Aside");
    aside.set_position({30, 0, 5});
    aside.add_component<eng::BoxCollider>().size = {2, 2, 2};
  }
  gun->Zooming = c.zoomed;
  camera->field_of_view = c.fov;
  step();
  EXPECT_EQ(label.text, c.label);
  if (c.wall_distance > 0) {
    ASSERT_TRUE(gun->range_to_aim_point().has_value());
    EXPECT_NEAR(*gun->range_to_aim_point(), c.wall_distance, 1e-3f);
  } else {
    EXPECT_FALSE(gun->range_to_aim_point().has_value());
  }
}

// The label is rounded to the nearest metre, not cut off: 137.4 shows 137 and 8.6 shows 9. When
// the ray hits nothing, the label shows dashes and the range has no value.
INSTANTIATE_TEST_SUITE_P(Distances, GunRange,
                         ::testing::Values(RangeCase{50, true, 30, "50 m"}, RangeCase{50, true, 4, "50 m"},
                                           RangeCase{137.4f, true, 15, "137 m"},
                                           RangeCase{8.6f, false, 60, "9 m"},
                                           RangeCase{0, true, 8, "--- m"}));

// The zoom label names the magnification of the step, from the tangents of the half angles.
TEST_F(GunTest, MagnificationOfEachZoomStep) {
  build();
  // The unzoomed view that the steps are compared with. For the 30 degree step, tan 30 / tan 15 is
  // 0.577 / 0.268, or 2.155, where a plain ratio of angles would give 2.
  gun->fovTemp = 60;
  gun->ZoomFOVLists = {60, 30, 15, 8, 4, 3};
  const float expected[] = {1.0f, 2.155f, 4.386f, 8.256f, 16.53f, 22.05f};
  for (int step = 0; step < 6; ++step) EXPECT_NEAR(gun->magnification(step), expected[step], 0.01f) << step;
  // A step past either end of the list counts as no magnification, so a bad index does not read
  // outside it.
  EXPECT_FLOAT_EQ(gun->magnification(6), 1);
  EXPECT_FLOAT_EQ(gun->magnification(-1), 1);
}

TEST_F(GunTest, ZoomToggleStepsTheSliderUpThenClosesTheScope) {
  build();
  for (int i = 1; i <= 4; ++i) {
    gun->ZoomToggle();
    EXPECT_FLOAT_EQ(slider->value(), static_cast<float>(i));
    EXPECT_TRUE(gun->Zooming);
  }
  // From step 4 there is no further step, so the fifth toggle goes back to zero and closes the
  // scope.
  gun->ZoomToggle();
  EXPECT_FLOAT_EQ(slider->value(), 0);
  EXPECT_FALSE(gun->Zooming);
}

TEST_F(GunTest, TheSlidersMaximumHoldsTheZoomBelowTheRiflesLastStepAndTheScopeStaysOpen) {
  build();
  gun->ZoomFOVLists = {60, 30, 15, 8, 4, 3};
  // A tutorial mission allows one step; an upgraded scope four.
  for (float limit : {1.0f, 4.0f}) {
    SCOPED_TRACE(limit);
    slider->set_value(0);
    slider->set_max_value(limit);
    // Six toggles are more than either limit allows. The slider sticks at its maximum and the
    // scope stays open, because closing depends on the rifle's last step, index 5 here, and not on
    // the slider's maximum.
    for (int i = 0; i < 6; ++i) {
      gun->ZoomToggle();
      EXPECT_TRUE(gun->Zooming);
    }
    EXPECT_FLOAT_EQ(slider->value(), limit);
    gun->ZoomDelta(1);
    EXPECT_FLOAT_EQ(slider->value(), limit);
  }
  // At the rifle's own last step the toggle closes the scope.
  slider->set_max_value(5);
  slider->set_value(5);
  gun->ZoomToggle();
  EXPECT_FALSE(gun->Zooming);
  EXPECT_FLOAT_EQ(slider->value(), 0);
}

TEST_F(GunTest, ZoomDeltaWorksOnlyWhileTheRifleIsActive) {
  build();
  gun->ZoomDelta(1);
  gun->ZoomDelta(1);
  EXPECT_FLOAT_EQ(slider->value(), 2);
  gun->ZoomDelta(-1);
  EXPECT_FLOAT_EQ(slider->value(), 1);
  // With Active off the same call is ignored and the slider keeps its value.
  statics().Active = false;
  gun->ZoomDelta(1);
  EXPECT_FLOAT_EQ(slider->value(), 1);
}

TEST_F(GunTest, SetActiveLowersTheRifleAndResetsZoomAndView) {
  build();
  // This is the field of view that lowering the rifle restores; the camera is set to 20 below so
  // that the change shows.
  gun->fovTemp = 60;
  gun->Zooming = true;
  slider->set_value(3);
  camera->field_of_view = 20;
  gun->SetActive(false);
  EXPECT_FALSE(statics().Active);
  EXPECT_FALSE(gun->game_object().active_self());
  EXPECT_FALSE(gun->Zooming);
  EXPECT_FLOAT_EQ(slider->value(), 0);
  EXPECT_FLOAT_EQ(camera->field_of_view, 60);
  // The lowered rifle is left one unit under its resting place, positionTemp.
  EXPECT_NEAR(gun->game_object().local_position().y, gun->positionTemp.y - 1, 1e-5f);
  gun->SetActive(true);
  EXPECT_TRUE(statics().Active);
  EXPECT_TRUE(gun->game_object().active_self());
}

TEST_F(GunTest, ScopeOverlayGrowsInOncePerZoomAndShowsTheStealthButtonFromMissionFour) {
  // Levels are stored counting from zero, so 3 is the fourth mission. It has to be set before the
  // rifle starts.
  prefs().set_int(keys::level_num1, 3);
  build();
  GameObject& stealth = app().create_object("Stealth");
  stealth.set_active(false);
  gun->StealthButton = &stealth;
  gun->Zooming = true;
  step();
  EXPECT_TRUE(scope->active_self());
  EXPECT_TRUE(stealth.active_self());
  // The overlay is switched on at zero size and grows from there, reaching 1.1 within the next
  // 0.45 seconds.
  EXPECT_EQ(scope->local_scale(), eng::Vec3::zero());
  run_game_time(0.45);
  EXPECT_NEAR(scope->local_scale().x, 1.1f, 1e-6f);
  gun->Zooming = false;
  step();
  EXPECT_FALSE(scope->active_self());
  EXPECT_FALSE(stealth.active_self());
}

TEST_F(GunTest, CrosshairOnlyOnceTheBriefingAllowsItAndNotWhilePaused) {
  build();
  gun->CrosshairImg = "crosshair";
  step();
  // A crosshair image is not enough by itself; with no briefing in the scene nothing is drawn.
  EXPECT_FALSE(gun->crosshair().has_value());
  GameObject& brief = app().create_object("Briefing");
  brief.add_component<mission_briefing_script>().gun_cross_hair_bool = true;
  step();
  // Stops the test when there is no crosshair, since the next lines read through the optional.
  ASSERT_TRUE(gun->crosshair().has_value());
  EXPECT_EQ(gun->crosshair()->texture, "crosshair");
  EXPECT_FLOAT_EQ(gun->crosshair()->tint.a, 0.8f);
  // The menu takes its place as the scene's menu when it starts, with its panel shut.
  GameObject& pause = app().create_object("Pause");
  pause_game& menu = pause.add_component<pause_game>();
  step();
  ASSERT_TRUE(gun->crosshair().has_value());
  menu.PauseFlag = true;
  step();
  EXPECT_FALSE(gun->crosshair().has_value());
}

TEST_F(GunTest, RifleRisesFromOneUnitBelowItsRestingPlace) {
  build_outcome(1);
  player = &app().create_object("Player");
  GameObject& obj = app().create_object("Rifle", player);
  // Kept off until the resting place and the view controller are set, because waking records the
  // position and lowers the rifle from it.
  obj.set_active(false);
  obj.set_local_position({0.2f, -0.1f, 0.5f});
  gun = &obj.add_component<Gun>();
  GameObject& view = app().create_object("View", player);
  gun->FPSmotor = &view.add_component<FPSController>();
  obj.set_active(true);
  // Already lowered on waking, before a step has run: -0.1 - 1 = -1.1.
  EXPECT_NEAR(obj.local_position().y, -1.1f, 1e-5f);
  run_game_time(3);
  // The rifle eases toward its place and may still be a little short after three seconds, hence
  // the wide tolerances.
  EXPECT_NEAR(obj.local_position().x, 0.2f, 0.02f);
  EXPECT_NEAR(obj.local_position().y, -0.1f, 0.03f);
}

}  // namespace
}  // namespace game::rifle_testing
