/*
 * Follows a rifle's clip through the scene set-up: a press of the fire button takes one bullet
 * icon, the last icon starts a reload, and a delayed refill brings the icons, fire control and
 * zoom back. The refill depends on shared state that tests change in mid-reload, such as the
 * remaining targets, the bullet camera and the level script's hold. Other tests cover the
 * ammunition label and what the set-up does when it starts. References are wired while the set-up
 * object is inactive, since activating it lets it start.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/anim/Animation.h"
#include "engine/audio/AudioListener.h"
#include "engine/core/App.h"
#include "engine/input/Input.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/characters/LevelAIScript.h"
#include "game/common/Keys.h"
#include "game/common/Tags.h"
#include "game/mission/setup/level_loading.h"
#include "tests/game/mission/RifleTestScene.h"

namespace game::rifle_testing {
namespace {

using eng::GameObject;

class level_loadingTest : public RifleScene {
 protected:
  // The scene set-up with four bullet icons, and the equipped rifle that publishes the clip.
  void build(int gun_index = 0, int magazine = 0) {
    // Written before any component starts, because the rifle works out its clip size from these
    // values when it does.
    prefs().set_int(keys::gun, gun_index);
    prefs().set_int(keys::GunMagazine1, magazine);
    prefs().set_string(keys::level_failed_complete, keys::level_failed_complete_null);
    build_outcome(1);
    GameObject& obj = app().create_object("SceneSetup");
    // Kept inactive until the rifle exists too; started earlier, the set-up would run with its
    // fields still empty.
    obj.set_active(false);
    scene = &obj.add_component<level_loading>();
    for (int i = 0; i < 4; ++i) {
      GameObject& icon = app().create_object("Icon" + std::to_string(i));
      // Icons start hidden, so those seen after the build were switched on by the code under test.
      icon.set_active(false);
      scene->ammo_white.emplace_back(&icon);
    }
    fire = &app().create_object("FireButton");
    scope_obj = &app().create_object("Scope");
    reload_sound = &app().create_object("ReloadSound");
    reload_sound->set_active(false);
    GameObject& zoom = app().create_object("ZoomSlider");
    zoom_slider = &zoom.add_component<eng::Slider>();
    GameObject& label = app().create_object("AmmoLabel");
    ammos = &label.add_component<eng::Text>();
    scene->FireButton = fire;
    scene->MyScope = scope_obj;
    scene->ReloadSound = reload_sound;
    scene->ZoomSlider = zoom_slider;
    scene->ammos = ammos;

    // The equipped rifle carries the rifle component; the hunting rifle's model has its own clips.
    GameObject& rifle = app().create_object("Rifle");
    // The set-up is handed no reference to the rifle; tags mark the rifle and, for gun 0, the
    // model that carries the clips.
    rifle.set_tag(std::string(tags::gun_used));
    rifle_gun = &rifle.add_component<Gun>();
    // The rifle and the set-up hold the same icons, so a change made by either shows in both.
    rifle_gun->BulletsImage = scene->ammo_white;
    if (gun_index == 0) {
      GameObject& model = app().create_object("HuntingRifleModel", &rifle);
      model.set_tag(std::string(tags::gun_used2));
      rifle_anim = &model.add_component<eng::Animation>();
    } else {
      rifle_anim = &rifle.add_component<eng::Animation>();
    }
    // With automatic play off, a running Reload clip must have been started by the reload itself.
    rifle_anim->play_automatically = false;
    rifle_anim->set_clips({"Reload, 3, once"});
    obj.set_active(true);
    step();
  }

  // One frame down and one frame up, so that each call is a separate press.
  void press() {
    app().input().feed_button("Fire1", true);
    step();
    app().input().feed_button("Fire1", false);
    step();
  }

  int icons_shown() const {
    int n = 0;
    for (const auto& icon : scene->ammo_white) n += icon->active_self() ? 1 : 0;
    return n;
  }

  // Three signs must agree: temp is set, the fire control is hidden, and ReloadFlag is false,
  // which is its value during a reload.
  bool reloading() const { return scene->temp && !scene->ReloadFlag && !fire->active_self(); }

  level_loading* scene = nullptr;
  Gun* rifle_gun = nullptr;
  eng::Animation* rifle_anim = nullptr;
  GameObject* fire = nullptr;
  GameObject* scope_obj = nullptr;
  GameObject* reload_sound = nullptr;
  eng::Slider* zoom_slider = nullptr;
  eng::Text* ammos = nullptr;
};

TEST_F(level_loadingTest, TwoBulletClipReloadsAfterTheSecondPressAndRefillsThreeAndAHalfSecondsLater) {
  build();
  ASSERT_EQ(icons_shown(), 2);
  rifle_gun->Zooming = true;

  press();
  EXPECT_EQ(icons_shown(), 1);
  EXPECT_FALSE(scene->temp);
  press();
  EXPECT_EQ(icons_shown(), 0);
  EXPECT_TRUE(reloading());
  EXPECT_FALSE(zoom_slider->interactable);
  EXPECT_TRUE(reload_sound->active_self());
  EXPECT_FALSE(scope_obj->active_self());
  EXPECT_TRUE(rifle_anim->is_playing("Reload"));
  EXPECT_FLOAT_EQ(rifle_anim->speed("Reload"), 1.1f);
  EXPECT_TRUE(scene->flag);
  // Cleared in mid-reload, so the true at the end can only come from the value kept when the
  // reload began.
  rifle_gun->Zooming = false;

  // The two waits bracket the refill: still reloading after 3.3 s, finished after 3.6 s.
  run_game_time(3.3);
  EXPECT_TRUE(reloading());
  run_game_time(0.3);
  EXPECT_FALSE(scene->temp);
  EXPECT_TRUE(scene->ReloadFlag);
  EXPECT_TRUE(fire->active_self());
  EXPECT_TRUE(zoom_slider->interactable);
  EXPECT_FALSE(reload_sound->active_self());
  EXPECT_FALSE(rifle_anim->is_playing("Reload"));
  EXPECT_EQ(icons_shown(), 2);
  // Spent bullets are counted up from 0 in bullet_count, while WhiteBullets holds those left, so a
  // refill resets one and fills the other.
  EXPECT_EQ(scene->bullet_count, 0);
  EXPECT_EQ(scene->WhiteBullets, 2);
  // The zoom the rifle had when the reload began comes back.
  EXPECT_TRUE(rifle_gun->Zooming);
}

TEST_F(level_loadingTest, ReloadStaysOnWhenTheLastTargetFellMeanwhile) {
  build();
  press();
  press();
  // The counter drops to zero after the reload began, so the refill must look at it when it is
  // due. Ten seconds are far beyond the usual 3.5.
  counter->TotalEnemies = 0;
  run_game_time(10);
  EXPECT_TRUE(reloading());
  EXPECT_EQ(icons_shown(), 0);
}

TEST_F(level_loadingTest, ReloadStaysOnOnceTheBulletCameraHasTakenOver) {
  build();
  press();
  press();
  // Set only after the second press, so the reload starts normally and it is the refill that gets
  // held back.
  statics().dummyVar = 1;
  run_game_time(10);
  EXPECT_TRUE(reloading());
}

TEST_F(level_loadingTest, ARefillDuringAHeldFireControlLeavesItHidden) {
  build();
  press();
  press();
  // Despite its name, the flag keeps the fire control hidden. The refill itself still completes,
  // icons included.
  app().statics<LevelAIScriptStatics>().FireButtonOnFlag = true;
  run_game_time(3.6);
  EXPECT_TRUE(scene->ReloadFlag);
  EXPECT_EQ(icons_shown(), 2);
  EXPECT_FALSE(fire->active_self());
}

TEST_F(level_loadingTest, PauseHoldsTheRefill) {
  build();
  press();
  press();
  app().clock().time_scale = 0;
  // However many frames pass, the refill waits on game time, which stands still here.
  step(600);
  EXPECT_TRUE(reloading());
  app().clock().time_scale = 1;
  run_game_time(3.6);
  EXPECT_FALSE(reloading());
}

// One rifle set-up and its clip size; icons is also the number of presses that empties the clip.
struct ClipCase {
  int gun;
  int magazine;
  int icons;
};

class ClipIcons : public level_loadingTest, public ::testing::WithParamInterface<ClipCase> {};

TEST_P(ClipIcons, RefillShowsOneIconPerBulletOfTheEquippedClip) {
  const ClipCase& c = GetParam();
  build(c.gun, c.magazine);
  // The rifle publishes its clip size under this key, and the icons shown have to agree with it.
  EXPECT_EQ(prefs().get_int(keys::NumOfBullets), c.icons);
  EXPECT_EQ(icons_shown(), c.icons);
  for (int i = 0; i < c.icons; ++i) press();
  EXPECT_TRUE(reloading());
  EXPECT_TRUE(rifle_anim->is_playing("Reload"));
  run_game_time(3.6);
  EXPECT_FALSE(reloading());
  EXPECT_EQ(icons_shown(), c.icons);
  // Icons fill from the front of the list: with a clip of 3, icons 0 to 2 are on and icon 3 is
  // off.
  for (int i = 0; i < 4; ++i) EXPECT_EQ(scene->ammo_white[i]->active_self(), i < c.icons) << "icon " << i;
}

// Gun 0 holds two bullets plus its magazine level, up to four, so levels 2 and 3 both give 4. Gun
// 1 has four already at level 0.
INSTANTIATE_TEST_SUITE_P(ByGunAndMagazine, ClipIcons,
                         ::testing::Values(ClipCase{0, 0, 2}, ClipCase{0, 1, 3}, ClipCase{0, 2, 4},
                                           ClipCase{0, 3, 4}, ClipCase{1, 0, 4}, ClipCase{6, 3, 4}));

class PendingResult : public level_loadingTest, public ::testing::WithParamInterface<std::string_view> {};

TEST_P(PendingResult, PressStillTakesAnIconButNeverStartsAReload) {
  build();
  // Has to follow build, which resets the stored result to its null value.
  prefs().set_string(keys::level_failed_complete, GetParam());
  press();
  press();
  EXPECT_EQ(icons_shown(), 0);
  // Both bullets are spent, which would normally start a reload; the stored result is what
  // prevents it.
  EXPECT_EQ(scene->bullet_count, 2);
  EXPECT_FALSE(scene->temp);
  EXPECT_TRUE(fire->active_self());
  EXPECT_FALSE(scene->is_invoking("Refill"));
}

INSTANTIATE_TEST_SUITE_P(CompleteOrFailed, PendingResult,
                         ::testing::Values(keys::level_failed_complete_complete,
                                           keys::level_failed_complete_failed));

TEST_F(level_loadingTest, PressWithNoIconLeftIsNotCounted) {
  build();
  press();
  press();
  ASSERT_EQ(scene->bullet_count, 2);
  // The clip is empty and reloading, so a third press must neither raise the count nor take
  // WhiteBullets below zero.
  press();
  EXPECT_EQ(scene->bullet_count, 2);
  EXPECT_EQ(scene->WhiteBullets, 0);
}

TEST_F(level_loadingTest, LabelShowsSpareClipsPlusOneOverTheClipSize) {
  // No spare clips still reads as 1, because the clip in the rifle is counted: 0 + 1 over a clip
  // of 2.
  prefs().set_int(keys::ammo, 0);
  build();
  EXPECT_EQ(ammos->text, "1 / 2");
  prefs().set_int(keys::ammo, 3);
  // Changing the stored size without touching the rifle shows that the label reads the stored
  // values again in later frames.
  prefs().set_int(keys::ammo_pack, 7);
  step();
  EXPECT_EQ(ammos->text, "4 / 7");
  // A spare-clip count at the top of the int range shows as the largest number, never wraps.
  prefs().set_int(keys::ammo, 2147483647);
  step();
  EXPECT_EQ(ammos->text, "2147483647 / 7");
}

TEST_F(level_loadingTest, LabelStaysEmptyUntilARifleHasStartedInTheScene) {
  prefs().set_int(keys::ammo_pack, 0);
  build();
  // The 0 stored before the build was replaced by the rifle's own clip size when it started.
  ASSERT_EQ(ammos->text, "1 / 2");
  // The rifle goes away (a new scene before its rifle is up): no stale "1 / 0".
  app().destroy(rifle_gun->game_object());
  // The component goes with its object, so the pointer is cleared rather than left dangling.
  rifle_gun = nullptr;
  step();
  step();
  prefs().set_int(keys::ammo_pack, 0);
  step();
  EXPECT_EQ(ammos->text, "");
}

TEST_F(level_loadingTest, StartClearsTheFailureFlagHidesTheActionCameraAndLocksTheTouchControls) {
  prefs().set_float(keys::sound, 0.4f);
  // The flag is shared through the app and not held by one component, so a value from an earlier
  // mission would persist if the start did not clear it.
  level_loading::statics(app()).failed = true;
  GameObject& action = app().create_object("ActionCamera");
  GameObject& touch_obj = app().create_object("TouchCanvas");
  auto& canvas = touch_obj.add_component<eng::Canvas>();
  GameObject& obj = app().create_object("SceneSetup");
  obj.set_active(false);
  auto& setup = obj.add_component<level_loading>();
  setup.action_Camera = &action;
  setup.touch_canvas = &touch_obj;
  obj.set_active(true);
  step();
  EXPECT_FALSE(level_loading::statics(app()).failed);
  EXPECT_FALSE(action.active_self());
  // Only the object was assigned; the start looks up its Canvas, keeps it in touch and disables
  // it.
  EXPECT_EQ(setup.touch.get(), &canvas);
  EXPECT_FALSE(canvas.enabled());
  EXPECT_TRUE(setup.ReloadFlag);
  EXPECT_FLOAT_EQ(eng::AudioListener::volume(app()), 0.4f);
  EXPECT_EQ(level_loading::instance(app()), &setup);
}

class PauseButton : public level_loadingTest, public ::testing::WithParamInterface<int> {};

TEST_P(PauseButton, FollowsTheTutorialFlag) {
  prefs().set_int(keys::user, GetParam());
  GameObject& button = app().create_object("PauseButton");
  // The button starts in the opposite state to the one expected, so the set-up has to act for both
  // values.
  button.set_active(GetParam() == 0);
  GameObject& obj = app().create_object("SceneSetup");
  obj.set_active(false);
  obj.add_component<level_loading>().pause_btn = &button;
  obj.set_active(true);
  step(120);
  EXPECT_EQ(button.active_self(), GetParam() == 1);
}

INSTANTIATE_TEST_SUITE_P(UserFlag, PauseButton, ::testing::Values(0, 1));

TEST_F(level_loadingTest, WhiteScreenFadesTowardWhiteThenOutOverRealTime) {
  GameObject& white = app().create_object("White");
  auto& image = white.add_component<eng::Image>();
  image.color.a = 0;
  GameObject& obj = app().create_object("SceneSetup");
  obj.set_active(false);
  obj.add_component<level_loading>().whiteScreen = &image;
  obj.set_active(true);
  run_game_time(0.5);
  // Opacity climbs by 0.5 a second: 0.25 after half a second and 0.5 after one, where it turns
  // back without reaching full white.
  EXPECT_NEAR(image.color.a, 0.25f, 0.02f);
  run_game_time(0.5);
  float peak = image.color.a;
  EXPECT_NEAR(peak, 0.5f, 0.02f);
  run_game_time(1.0);
  EXPECT_LT(image.color.a, peak);
  run_game_time(1.1);
  // After 3.1 s in total the fade is over and rests at exactly 0.
  EXPECT_FLOAT_EQ(image.color.a, 0);
}

}  // namespace
}  // namespace game::rifle_testing
