// The briefing opens every mission: template, vantage point, texts, freeze and hand-over.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "engine/EngineClasses.h"
#include "engine/core/App.h"
#include "engine/core/AppOptions.h"
#include "engine/core/Object.h"
#include "engine/core/Reflect.h"
#include "engine/render/Camera.h"
#include "engine/scene/GameObject.h"
#include "engine/store/PrefsStore.h"
#include "engine/touch/LookPad.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "game/GameClasses.h"
#include "game/rules/mission_briefing_script.h"

using namespace eng;
using namespace game;

namespace {

// Stands in for the rule set's freeze: records what the briefing asked for.
struct FreezeRecorder : Component {
  std::vector<std::string> calls;
  void TutorialLevelOn() {}
};

// The constructor writes a small mission template to a temporary folder and points the App's
// assets there. make then stores the mission and user, wires a briefing to stand-alone objects and
// activates it, which opens the briefing. Tests look at the open state, advance frames if typing
// or timers matter, and close it with briefing_panel_off.
class BriefingTest : public ::testing::Test {
 protected:
  BriefingTest() {
    // Process id and test name together keep tests that run at the same time out of each other's
    // folders.
    dir_ = std::filesystem::path(::testing::TempDir()) /
           ("briefing-" + std::to_string(::getpid()) +
            ::testing::UnitTest::GetInstance()->current_test_info()->name());
    std::filesystem::create_directories(dir_ / "missions");
    // The stream is a temporary, so the file is flushed and closed at the end of this statement,
    // before the App can read it. The order of the children matters: the third one gives the
    // player's position and rotation.
    std::ofstream(dir_ / "missions/m.json") << R"({"root": {"name": "Level_x", "children": [
        {"name": "cam_from"}, {"name": "cam_at"},
        {"name": "vantage", "position": [3, 40, -7], "rotation": [10, 45, 0]}]}})";
    auto reg = std::make_shared<ClassRegistry>();
    register_engine_classes(*reg);
    register_rules_classes(*reg);
    AppOptions o;
    o.classes = reg;
    o.assets_dir = dir_;
    o.load_build_list = false;
    app = std::make_unique<App>(o);
  }
  ~BriefingTest() override {
    // The App goes first, so it never outlives the folder its assets come from.
    app.reset();
    std::filesystem::remove_all(dir_);
  }

  // The briefing with just the objects it hides and shows.
  mission_briefing_script& make(int level, int user) {
    // Both mission keys get the same number, so the tests hold whichever of them a given step
    // reads.
    app->prefs().set_int("level_num", level);
    app->prefs().set_int("level_num1", level);
    app->prefs().set_int("user", user);
    GameObject& root = app->create_object("briefing");
    // The object stays inactive while its references are filled. Activating it at the end opens
    // the briefing at once, which is why tests can check the spawned mission without running a
    // frame.
    root.set_active(false);
    auto& b = root.add_component<mission_briefing_script>();
    auto obj = [&](const char* name) { return Ref<GameObject>(&app->create_object(name)); };
    b.player = obj("Player");
    b.fps_camera = obj("FPSCamera");
    b.enemy_focus_camera = obj("enemy_focus");
    b.enemy_focus_camera->add_component<Camera>();
    b.GunViewCamera = obj("GunView");
    // GunView starts hidden and the slider not interactable, the opposite of what closing must
    // produce, so the hand-over test sees a real change.
    b.GunViewCamera->set_active(false);
    b.ZoomSlider = obj("ZoomSlider");
    b.ZoomSlider->add_component<Slider>().interactable = false;
    b.look_touch_pad = obj("LookPad");
    b.look_touch_pad->add_component<LookPad>();
    b.pause_btn = obj("pause");
    b.briefing_panel = obj("panel");
    b.split_screen_img_lvl13 = obj("split");
    b.split_screen_img_lvl13->set_active(false);
    b.mission_number_text = obj("number");
    b.mission_number_text->add_component<Text>();
    b.mission_short_briefing = obj("short");
    b.mission_short_briefing->add_component<Text>();
    // With 49 entries, indexes 0 to 48 are valid in both lists, which covers the missions opened
    // here.
    b.short_briefing_strings.assign(49, "<color=#FF0000>红</color>色");
    b.Levels.assign(49, TemplateRef{"missions/m"});
    root.set_active(true);
    return b;
  }
  void frames(int n) {
    for (int i = 0; i < n; ++i) app->step(1.0 / 60);
  }
  std::filesystem::path dir_;
  std::unique_ptr<App> app;
};

TEST_F(BriefingTest, SpawnsTheMissionAndPlacesThePlayerAtItsThirdChild) {
  auto& b = make(7, 1);
  ASSERT_TRUE(b.mylevel);
  // The spawned copy carries the template's root name plus "(Clone)".
  EXPECT_EQ(b.mylevel->name(), "Level_x(Clone)");
  EXPECT_NEAR(b.player->position().y, 40, 1e-4);
  EXPECT_NEAR(b.player->euler_angles().y, 45, 1e-3);
  EXPECT_TRUE(b.briefing_bool);
  EXPECT_FALSE(b.fps_camera->active_self());
  EXPECT_FALSE(b.ZoomSlider->active_self());
  // While the briefing is open the player cannot look around, since the pad ignores direct
  // touches.
  EXPECT_TRUE(b.look_touch_pad->get_component<LookPad>()->block_direct_touches);
  EXPECT_EQ(mission_briefing_script::instance(*app), &b);
}

// The label shows the stored number plus one, padded to two digits: 0 gives 01 and 11 gives 12.
TEST_F(BriefingTest, MissionNumberHasTwoDigits) {
  EXPECT_EQ(mission_briefing_script::mission_number_label(0), "关卡 01");
  EXPECT_EQ(mission_briefing_script::mission_number_label(11), "关卡 12");
  EXPECT_EQ(mission_briefing_script::mission_number_label(48), "关卡 49");
  // A stored mission number at the top of the int range shows as the largest number, never wraps.
  EXPECT_EQ(mission_briefing_script::mission_number_label(2147483647), "关卡 2147483647");
  // This is the last number that can still be raised by one within an int, so it shares its label
  // with the capped value above.
  EXPECT_EQ(mission_briefing_script::mission_number_label(2147483646), "关卡 2147483647");
  auto& b = make(0, 1);
  frames(1);
  EXPECT_EQ(b.mission_number_text->get_component<Text>()->text, "关卡 01");
}

// One frame in, the text must still be incomplete; after 61 frames, about a second, it must equal
// the source string, markup included.
TEST_F(BriefingTest, DescriptionIsTypedWithItsColourTagsWhole) {
  auto& b = make(3, 1);
  frames(1);
  const std::string& shown = b.mission_short_briefing->get_component<Text>()->text;
  EXPECT_NE(shown, "<color=#FF0000>红</color>色") << "typing has only begun";
  frames(60);
  EXPECT_EQ(b.mission_short_briefing->get_component<Text>()->text, "<color=#FF0000>红</color>色");
}

// Levels are stored from zero, so level 12 is the one labelled 13. Level 11 is the neighbour that
// must stay unsplit, with its viewport at 0 instead of -0.5.
TEST_F(BriefingTest, SplitScreenForMissions12And41Only) {
  for (int level : {11, 12, 41}) {
    auto& b = make(level, 1);
    bool split = level == 12 || level == 41;
    EXPECT_EQ(b.split_screen_img_lvl13->active_self(), split) << level;
    Rect v = b.enemy_focus_camera->get_component<Camera>()->viewport;
    EXPECT_FLOAT_EQ(v.x, split ? -0.5f : 0.0f) << level;
    b.briefing_panel_off();
    EXPECT_FALSE(b.split_screen_img_lvl13->active_self());
    // The old briefing is destroyed and a frame run before the next pass makes another, so two
    // never compete to be the current instance.
    app->destroy(b.game_object());
    frames(1);
  }
}

// The first case, mission 0 with user 0 in a tutorial scene, keeps the slider and pause button
// hidden and the pad blocked. Changing the user or the tutorial flag alone is enough to get the
// normal hand-over.
TEST_F(BriefingTest, ClosingHandsOverToPlay) {
  struct Case {
    int level, user;
    bool slider_shown, pad_blocked, pause_shown;
    bool tutorial_mission = true;
  };
  // A scene whose first mission is no tutorial (the workshop's) hands it over like any other.
  for (Case c : {Case{0, 0, false, true, false}, Case{0, 1, true, false, true}, Case{5, 1, true, false, true},
                 Case{0, 0, true, false, false, false}}) {
    auto& b = make(c.level, c.user);
    // Set after make has opened the briefing, so the difference between the first and last case
    // comes from what happens afterwards.
    b.tutorial_mission = c.tutorial_mission;
    frames(1);
    b.briefing_panel_off();
    EXPECT_FALSE(b.briefing_bool);
    EXPECT_TRUE(b.gun_cross_hair_bool);
    EXPECT_FALSE(b.briefing_panel->active_self());
    EXPECT_TRUE(b.fps_camera->active_self());
    EXPECT_FALSE(b.enemy_focus_camera->active_self());
    EXPECT_TRUE(b.GunViewCamera->active_self());
    EXPECT_EQ(b.ZoomSlider->active_self(), c.slider_shown) << c.level << "/" << c.user;
    EXPECT_TRUE(b.ZoomSlider->get_component<Slider>()->interactable);
    EXPECT_EQ(b.look_touch_pad->get_component<LookPad>()->block_direct_touches, c.pad_blocked);
    EXPECT_EQ(b.pause_btn->active_self(), c.pause_shown);
    app->destroy(b.game_object());
    frames(1);
  }
}

// Closing comes after 61 frames, roughly 1.02 of the 2 seconds. The call cannot have fired by
// then, so its absence means it was cancelled.
TEST_F(BriefingTest, FreezeIsScheduledAtTwoSecondsAndCancelledByAnEarlyClose) {
  auto& b = make(3, 1);
  frames(1);
  EXPECT_TRUE(b.is_invoking("mission_init_work"));
  frames(60);
  b.briefing_panel_off();
  EXPECT_FALSE(b.is_invoking("mission_init_work"));
}

}  // namespace
