/*
 * Plays the opening of a mission in a small scene and checks each stage against the clock. The
 * script picks the target sprite from the stored mission number and starts the hand clip, then
 * freezes time until SetTimeScaleOne() is called for the tap. After that it swaps the hand for the
 * gun view and starts the clip of the equipped rifle. Preferences steer all of this, so they have
 * to be written before open() loads the scene. Errors logged on the way are collected in errors_.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "engine/EngineClasses.h"
#include "engine/anim/Animation.h"
#include "engine/core/App.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/SceneManager.h"
#include "engine/store/PrefsStore.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "game/GameClasses.h"
#include "game/armory/cues/HandAnimationScript.h"
#include "game/common/Keys.h"
#include "game/common/Tags.h"
#include "game/rules/TutorialLevel.h"
#include "tests/FrameTimes.h"
#include "tests/TestOptions.h"

namespace {

using namespace eng;
using game::HandAnimationScript;

// The opening of a mission: the hand, its camera, the gun view, the prompts and both rifle
// models, each with the clip it plays.
class HandAnimationScriptTest : public ::testing::Test {
 protected:
  HandAnimationScriptTest()
      : app_(testing_support::options_with(
            {register_engine_classes, game::register_cues_classes, game::register_rules_classes})) {
    app_.log().set_sink([this](LogLevel level, std::string_view line) {
      if (level >= LogLevel::Error) errors_.emplace_back(line);
    });
    // The scene is registered as a function that builds it, so every load starts from fresh
    // objects. The cases below depend on that, since a finished opening leaves the hand hidden and
    // the tutorial possibly enabled.
    app_.scenes().add("MyLevels", [](App& app) {
      GameObject& hand = app.create_object("Hand");
      hand.add_component<Animation>().add_clip("HandAnimation", 3);
      // The script is given no reference to the rifles; they differ by their tags, and both carry
      // the same clip so that playing the wrong one would show.
      for (const char* tag : {"gun_used", "gun_used2"}) {
        GameObject& gun = app.create_object(std::string("Rifle ") + tag);
        gun.set_tag(tag);
        gun.add_component<Animation>().add_clip("StartGunAnimation", 1);
      }
      // From here on the objects start in the state opposite to the one the opening should bring
      // about: hidden where they will be shown, not interactable where they will be.
      GameObject& gun_view = app.create_object("GunViewCamera");
      gun_view.set_active(false);
      GameObject& shade = app.create_object("BlackShade");
      shade.set_active(false);
      GameObject& tap = app.create_object("TapAnywhere");
      tap.set_active(false);
      auto& slide = app.create_object("SlideButton").add_component<Button>();
      slide.interactable = false;
      auto& zoom = app.create_object("ZoomSlider").add_component<Slider>();
      zoom.interactable = false;
      auto& target = app.create_object("TargetImage").add_component<Image>();
      target.sprite = "none";

      GameObject& script = app.create_object("Hand Script");
      auto& h = script.add_component<HandAnimationScript>();
      h.HandAnimationCamera = &app.create_object("HandAnimationCamera");
      h.HandAnimation = &hand;
      h.GunViewCamera = &gun_view;
      h.SlideButton = &slide;
      h.BlackShade = &shade;
      h.ZoomSlider = &zoom;
      h.TapAnywhere = &tap;
      h.TargetImage = &target;
      // The mission number is the index into this list, so missions 0 to 3 have a sprite and
      // mission 4 is the first without one.
      h.ImagesOfTarget = {"target_0", "target_1", "target_2", "target_3"};
      script.add_component<game::TutorialLevel>().set_enabled(false);
    });
  }

  void open() {
    // A failed ASSERT leaves only this helper, not the test that called it.
    ASSERT_TRUE(app_.scenes().load_now("MyLevels"));
    app_.step(kFrame60);
  }
  void run(double seconds) {
    // Rounded to the nearest frame, because a quotient just under a whole number would lose a
    // frame if it were cut off.
    for (int i = 0, n = static_cast<int>(std::lround(seconds / kFrame60)); i < n; ++i) app_.step(kFrame60);
  }
  // Looked up on each call and never kept, because loading the scene again replaces the script.
  HandAnimationScript& hand() { return *HandAnimationScript::instance(app_); }
  // Only objects that are shown can be found by name.
  GameObject& find(const char* path) { return *app_.find(path); }
  Animation& clips(const char* path) { return *find(path).get_component<Animation>(); }

  App app_;
  std::vector<std::string> errors_;
};

TEST_F(HandAnimationScriptTest, ShowsTheTargetOfTheStoredMission) {
  app_.prefs().set_int(keys::level_num, 3);
  open();
  EXPECT_EQ(find("TargetImage").get_component<Image>()->sprite, "target_3");
  EXPECT_TRUE(errors_.empty());
}

TEST_F(HandAnimationScriptTest, AMissionWithoutATargetSpriteSaysSoAndStillOpens) {
  app_.prefs().set_int(keys::level_num, 4);
  open();
  // The image keeps the sprite the scene gave it, and the one error line has to name the mission.
  EXPECT_EQ(find("TargetImage").get_component<Image>()->sprite, "none");
  ASSERT_EQ(errors_.size(), 1u);
  EXPECT_NE(errors_[0].find("mission 4"), std::string::npos) << errors_[0];
  EXPECT_TRUE(clips("Hand").is_playing("HandAnimation"));
}

// The hand plays at half speed, time stops after 1.5 s until the player taps, and 2 s after the tap
// the gun view takes over with the equipped rifle's clip.
TEST_F(HandAnimationScriptTest, FreezesUntilTheTapThenHandsOverToTheGunView) {
  struct Case {
    int gun;
    int tutorial;
    const char* rifle;
    const char* other;
    bool tutorial_on;
  };
  // Rifle 0 uses the model tagged gun_used2 and rifle 3 the one tagged gun_used. The last case
  // differs from the first only in the tutorial flag, which keeps TutorialLevel disabled.
  const Case cases[] = {
      {0, 0, "Rifle gun_used2", "Rifle gun_used", true},
      {3, 0, "Rifle gun_used", "Rifle gun_used2", true},
      {0, 1, "Rifle gun_used2", "Rifle gun_used", false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE("gun " + std::to_string(c.gun) + ", tutorial " + std::to_string(c.tutorial));
    app_.prefs().set_int(keys::gun, c.gun);
    app_.prefs().set_int(keys::Tutorial_lvl1, c.tutorial);
    // The app and its clock are shared by the cases, so each one starts from normal speed whatever
    // the one before left behind.
    app_.clock().time_scale = 1;
    open();
    EXPECT_FALSE(hand().gun_on_for_crosshair);
    EXPECT_TRUE(clips("Hand").is_playing("HandAnimation"));
    EXPECT_FLOAT_EQ(clips("Hand").speed("HandAnimation"), 0.5f);

    // 1.4 s is still short of the freeze at 1.5 s; the further 0.15 s makes 1.55 s and passes it.
    run(1.4);
    EXPECT_EQ(app_.clock().time_scale, 1.0f);
    EXPECT_FALSE(hand().TapAnywhere->active_self());
    run(0.15);
    EXPECT_EQ(app_.clock().time_scale, 0.0f);
    EXPECT_TRUE(hand().TapAnywhere->active_self());
    EXPECT_TRUE(hand().SlideButton->interactable);

    // Frozen: nothing moves on however long the player waits.
    run(5);
    EXPECT_FALSE(hand().GunViewCamera->active_self());

    hand().SetTimeScaleOne();
    EXPECT_EQ(app_.clock().time_scale, 1.0f);
    EXPECT_FALSE(hand().TapAnywhere->active_self());
    EXPECT_FALSE(hand().SlideButton->game_object().active_self());
    // Counted from the tap, 1.9 s is too early and 2.05 s is past the 2 s wait. The 5 s spent
    // frozen must not count towards it.
    run(1.9);
    EXPECT_FALSE(hand().GunViewCamera->active_self());
    run(0.15);
    EXPECT_TRUE(hand().GunViewCamera->active_self());
    EXPECT_TRUE(hand().BlackShade->active_self());
    EXPECT_FALSE(hand().HandAnimationCamera->active_self());
    EXPECT_FALSE(hand().HandAnimation->active_self());
    EXPECT_TRUE(hand().ZoomSlider->interactable);
    EXPECT_TRUE(hand().gun_on_for_crosshair);
    EXPECT_TRUE(clips(c.rifle).is_playing("StartGunAnimation"));
    EXPECT_FALSE(clips(c.other).is_playing("StartGunAnimation"));
    EXPECT_EQ(find("Hand Script").get_component<game::TutorialLevel>()->enabled(), c.tutorial_on);
  }
}

}  // namespace
