// The mission list: button states and scroll position by progress, the upgrade recommendation,
// where the upgrade button puts the upgrade screen, the heading of the chosen mission, starting a
// mission and the loading screen's percentage.
#include <gtest/gtest.h>

#include <memory>
#include <set>
#include <string>
#include <vector>

#include "../../TestOptions.h"
#include "engine/EngineClasses.h"
#include "engine/anim/Animator.h"
#include "engine/audio/AudioListener.h"
#include "engine/core/App.h"
#include "engine/render/RenderWorld.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneManager.h"
#include "engine/services/CallLog.h"
#include "engine/services/Services.h"
#include "engine/store/PrefsStore.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/ScrollBar.h"
#include "engine/ui/Text.h"
#include "game/GameClasses.h"
#include "game/common/Keys.h"
#include "game/progression/MyLevelSelection.h"
#include "game/rules/AnimatedText.h"

using namespace eng;
using game::MyLevelSelection;

namespace {

// Missions are numbered 1 to 49 and their buttons 0 to 48.
constexpr int kButtons = 49;

// The cases fill this by position, so {3, 1, 3, 3} means a magazine at level 1 and the rest at 3.
// Reordering the fields would silently change what the cases test.
struct Parts {
  int scope, magazine, muzzle, ammo;
};

// Supplies an app with three scenes, a scripted service layer whose calls are logged, and
// make_list() to build the whole menu. Tests write the preferences first, build the list, then
// step the app so that it reads them.
class MyLevelSelectionTest : public ::testing::Test {
 protected:
  MyLevelSelectionTest()
      : app_(testing_support::options_with({eng::register_engine_classes, game::register_rules_classes,
                                            game::register_progression_classes})),
        calls_(app_.system<Services>().use_scripted().calls) {
    // The order of these calls sets the build indices: the mission scene comes third and so has
    // index 2, which the loading tests rely on. Index 9 has no scene.
    app_.scenes().add("Splash", [](App& app) { app.create_object("Splash"); });
    app_.scenes().add("Menu Scene", [](App& app) { app.create_object("Menu"); });
    app_.scenes().add("MyLevels", [](App& app) { app.create_object("Mission"); });
    // Defaults for the tests that don't care about them; the play test overrides both to reach its
    // other branches.
    app_.prefs().set_int(keys::user, 1);
    app_.prefs().set_int(keys::Tutorial_lvl1, 1);
  }

  void parts(const Parts& p) {
    app_.prefs().set_int(keys::GunScope1, p.scope);
    app_.prefs().set_int(keys::GunMagazine1, p.magazine);
    app_.prefs().set_int(keys::GunMuzzle1, p.muzzle);
    app_.prefs().set_int(keys::GunAmmo1, p.ammo);
  }
  int pref(std::string_view key) { return app_.prefs().get_int(key); }

  GameObject& object(const std::string& name, bool active = true) {
    GameObject& o = app_.create_object(name);
    o.set_active(active);
    return o;
  }

  // The list as the menu lays it out: 49 buttons with their highlights, the scroll bar, the
  // statement panel, the recommendation panel and its markers, the loading screen.
  MyLevelSelection& make_list() {
    // The objects go into the active scene, and the fixture's pointers are overwritten on each
    // call. Tests that build several lists load a scene before each one to start afresh.
    GameObject& script = object("Veltor's Script");
    auto& list = script.add_component<MyLevelSelection>();
    // Levels and LevelButtonsToBeAnimate run in parallel: entry i of both belongs to mission i +
    // 1.
    for (int i = 0; i < kButtons; ++i) {
      GameObject& b = object("Level " + std::to_string(i + 1));
      b.add_component<Image>();
      b.add_component<Button>();
      list.Levels.push_back(&b);
      // Highlights start switched off and fully transparent, so the checks for an active, white
      // highlight can pass only if the list has changed them.
      GameObject& glow = object("Glow " + std::to_string(i + 1), false);
      glow.add_component<Image>().color = Color(0, 0, 0, 0);
      glow.add_component<Animator>();
      list.LevelButtonsToBeAnimate.push_back(&glow);
    }
    bar_ = &object("Scroll").add_component<ScrollBar>();
    list.ScrollBarOfLevels = bar_;
    GameObject& des = object("MissionDes");
    statement_ = &des.add_component<game::AnimatedText>();
    list.MissionDes = &des;
    // The panel starts visible and the markers below start hidden, the opposite of what a
    // recommendation leaves, so both changes can be seen.
    panel_ = &object("RecommendationPanel");
    list.RecommendationPanel = panel_;
    rec_text_ = &object("RecText").add_component<Text>();
    rec_text_->text = "";
    list.RecText = rec_text_;
    list.HighlightedScope = markers_[0] = &object("HighlightedScope", false);
    list.HighlightedMagazine = markers_[1] = &object("HighlightedMagazine", false);
    list.HighlightedMuzzle = markers_[2] = &object("HighlightedMuzzle", false);
    list.HighlightedAmmo = markers_[3] = &object("HighlightedAmmo", false);
    list.LeftButton = &object("Left");
    list.RightButton = &object("Right");
    list.LoadingCamera = &object("Loading Camera", false);
    list.main_canvas = &object("Canvas");
    list.loading_canvas = &object("Loading Canvas", false);
    heading_ = &object("Heading").add_component<Text>();
    list.mission_statment_text = heading_;
    frame_ = &object("Frame").add_component<Image>();
    list.mission_desp_frame_orignal = frame_;
    // Two distinct sprite names are enough for a test to tell which frame was chosen.
    list.mission_desp_frame1 = "frame_normal";
    list.mission_desp_frame2 = "frame_special";
    percentage_ = &object("Percentage").add_component<Text>();
    list.loading_percentage = percentage_;
    bar_image_ = &object("Bar").add_component<Image>();
    bar_image_->set_fill_amount(0);
    list.loading_bar = bar_image_;
    return list;
  }

  // Returns names in a set, so a case can list its expected markers in any order.
  std::set<std::string> markers_on() const {
    std::set<std::string> on;
    for (GameObject* m : markers_)
      if (m->active_self()) on.insert(m->name());
    return on;
  }

  // Must stay declared before calls_, because members are initialised in declaration order and
  // calls_ is obtained from app_.
  App app_;
  std::shared_ptr<CallLog> calls_;
  // These point into the list built by the latest make_list() call and are null before the first
  // one.
  ScrollBar* bar_ = nullptr;
  game::AnimatedText* statement_ = nullptr;
  GameObject* panel_ = nullptr;
  Text* rec_text_ = nullptr;
  GameObject* markers_[4] = {};
  Text* heading_ = nullptr;
  Image* frame_ = nullptr;
  Text* percentage_ = nullptr;
  Image* bar_image_ = nullptr;
};

enum class State { Cleared, Current, Locked };

TEST_F(MyLevelSelectionTest, ButtonStatesAndScrollFollowTheMissionsCleared) {
  struct Case {
    int stored, read;  // "level_complete" before and after the list comes up
    float scroll;
  };
  // A stored 49 is written back as 48, which makes the last button the current one, while 60 is
  // kept and shows every button as cleared. With -1 no index matches, so every button is locked.
  const Case cases[] = {{0, 0, 0.0f},        {5, 5, 0.0f},         {6, 6, 0.1425f},     {12, 12, 0.1425f},
                        {31, 31, 0.567756f}, {32, 32, 0.7141544f}, {44, 44, 0.992302f}, {49, 48, 0.992302f},
                        {60, 60, 0.992302f}, {-1, -1, 0.3f}};
  for (const Case& c : cases) {
    SCOPED_TRACE("level_complete " + std::to_string(c.stored));
    app_.scenes().load_now("Splash");
    app_.prefs().set_int(keys::level_complete, c.stored);
    MyLevelSelection& list = make_list();
    // A negative count leaves the bar where the layout put it.
    bar_->set_value(0.3f);
    // The list scrolls a twentieth of a second after its first frame.
    app_.step(0.1);
    app_.step(0.1);
    EXPECT_EQ(pref(keys::level_complete), c.read);
    EXPECT_FLOAT_EQ(bar_->value(), c.scroll);
    for (int i = 0; i < kButtons; ++i) {
      GameObject* b = list.Levels[static_cast<size_t>(i)].get();
      // With 5 missions cleared, buttons 0 to 4 are cleared, button 5 (mission 6) is current and
      // those from 6 on are locked.
      State want = i < c.read ? State::Cleared : (i == c.read ? State::Current : State::Locked);
      Color colour = b->get_component<Image>()->color;
      Color cleared(list.cleared_color_r, list.cleared_color_g, list.cleared_color_b, list.cleared_color_a);
      Color current(list.mission_toplay_color_r, list.mission_toplay_color_g, list.mission_toplay_color_b,
                    list.mission_toplay_color_a);
      Color locked(list.locked_color_r, list.locked_color_g, list.locked_color_b, list.locked_color_a);
      EXPECT_EQ(colour, want == State::Cleared ? cleared : (want == State::Current ? current : locked)) << i;
      // Cleared missions stay playable, so only the locked ones refuse a press.
      EXPECT_EQ(b->get_component<Button>()->interactable, want != State::Locked) << i;
    }
    // Every highlight is switched on in the plain colour; the arrows stay hidden.
    for (const Ref<GameObject>& glow : list.LevelButtonsToBeAnimate) {
      EXPECT_TRUE(glow->active_self());
      EXPECT_EQ(glow->get_component<Image>()->color, Color(1, 1, 1, 1));
    }
    EXPECT_FALSE(list.LeftButton->active_self());
    EXPECT_FALSE(list.RightButton->active_self());
  }
}

// Rules that apply add up their markers, but each later one replaces the text. With stock parts
// and 6 missions cleared, scope and magazine are both marked and the text names the magazine.
TEST_F(MyLevelSelectionTest, TheRecommendationNamesTheLastPartDueAndMarksEveryOne) {
  struct Case {
    int gun;
    Parts parts;
    int c;
    const char* text;
    std::set<std::string> markers;
  };
  const std::string scope = "It is recommend to upgrade your gun's  Scope";
  const std::string magazine = "It is recommend to upgrade your gun's  Magazine";
  const std::string muzzle = "It is recommend to upgrade your gun's  Muzzle to increase the Range";
  const std::string ammo = "It is recommend to upgrade your gun's  Ammo to increase the Damage";
  // Several rows come in pairs around a threshold: a scope at level 1 is enough at 9 missions
  // cleared and is due for an upgrade at 10. Keeping the other parts at 3 isolates the part under
  // test.
  const Case cases[] = {
      {0, {0, 0, 0, 0}, 2, "", {}},
      {0, {0, 0, 0, 0}, 3, scope.c_str(), {"HighlightedScope"}},
      {0, {0, 0, 0, 0}, 6, magazine.c_str(), {"HighlightedScope", "HighlightedMagazine"}},
      {0,
       {0, 0, 0, 0},
       14,
       ammo.c_str(),
       {"HighlightedScope", "HighlightedMagazine", "HighlightedMuzzle", "HighlightedAmmo"}},
      {0, {1, 3, 3, 3}, 9, "", {}},
      {0, {1, 3, 3, 3}, 10, scope.c_str(), {"HighlightedScope"}},
      {0, {2, 3, 3, 3}, 17, "", {}},
      {0, {2, 3, 3, 3}, 18, scope.c_str(), {"HighlightedScope"}},
      {0, {3, 1, 3, 3}, 13, magazine.c_str(), {"HighlightedMagazine"}},
      {0, {3, 2, 3, 3}, 23, "", {}},
      {0, {3, 2, 3, 3}, 24, magazine.c_str(), {"HighlightedMagazine"}},
      {0, {3, 3, 0, 3}, 8, muzzle.c_str(), {"HighlightedMuzzle"}},
      {0, {3, 3, 1, 3}, 16, muzzle.c_str(), {"HighlightedMuzzle"}},
      {0, {3, 3, 2, 3}, 28, muzzle.c_str(), {"HighlightedMuzzle"}},
      {0, {3, 3, 3, 1}, 29, "", {}},
      {0, {3, 3, 3, 1}, 30, ammo.c_str(), {"HighlightedAmmo"}},
      // The third ammunition level is left to the upgrade button.
      {0, {3, 3, 3, 2}, 40, "", {}},
      {0, {3, 3, 3, 3}, 48, "", {}},
      // Only the hunting rifle gets advice.
      {3, {0, 0, 0, 0}, 20, "", {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE("gun " + std::to_string(c.gun) + " c " + std::to_string(c.c) + " parts " +
                 std::to_string(c.parts.scope) + std::to_string(c.parts.magazine) +
                 std::to_string(c.parts.muzzle) + std::to_string(c.parts.ammo));
    // A new scene per case matters here, because a case without a match expects the text, markers
    // and panel exactly as make_list() sets them up.
    app_.scenes().load_now("Splash");
    app_.prefs().set_int(keys::gun, c.gun);
    app_.prefs().set_int(keys::level_complete, c.c);
    parts(c.parts);
    make_list();
    app_.step(0.02);
    EXPECT_EQ(rec_text_->text, c.text);
    EXPECT_EQ(markers_on(), c.markers);
    // A matching rule hides the panel (the layout shows it); no match leaves it as it was.
    EXPECT_EQ(panel_->active_self(), std::string(c.text).empty());
  }
}

TEST_F(MyLevelSelectionTest, WithoutTheUpgradeScreenTheUpgradeButtonDoesNothing) {
  // At this progress stock parts are due for upgrades, yet make_list() has set up no upgrade
  // screen for the button to open.
  app_.prefs().set_int(keys::level_complete, 20);
  parts({0, 0, 0, 0});
  MyLevelSelection& list = make_list();
  app_.step(0.02);
  EXPECT_NO_THROW(list.GoToUpgrade());
}

TEST_F(MyLevelSelectionTest, ChoosingAMissionStoresItHighlightsItsButtonAndThemesFrom36On) {
  app_.prefs().set_int(keys::level_complete, 40);
  MyLevelSelection& list = make_list();
  app_.step(0.1);
  const Color normal(list.normal_level_color_heading_r, list.normal_level_color_heading_g,
                     list.normal_level_color_heading_b, list.normal_level_color_heading_a);
  const Color special(list.special_level_color_heading_r, list.special_level_color_heading_g,
                      list.special_level_color_heading_b, list.special_level_color_heading_a);
  // If the two colours were equal, the heading checks below could not tell the themes apart.
  ASSERT_NE(normal, special);
  struct Case {
    int n;
    bool special;
  };
  // 35 and 36 sit on either side of the change of theme. Going back to 1 after 36 checks that the
  // normal theme is restored, and 49 covers the last button.
  for (Case c : {Case{35, false}, Case{36, true}, Case{1, false}, Case{49, true}}) {
    SCOPED_TRACE(c.n);
    // Takes the mission number counted from 1, so mission 35 animates highlight 34 and stops the
    // others.
    list.set_level_number(c.n);
    EXPECT_EQ(pref(keys::level_num), c.n);
    EXPECT_EQ(heading_->color, c.special ? special : normal);
    EXPECT_EQ(frame_->sprite, c.special ? "frame_special" : "frame_normal");
    for (int i = 0; i < kButtons; ++i)
      EXPECT_EQ(
          list.LevelButtonsToBeAnimate[static_cast<size_t>(i)]->get_component<Animator>()->get_bool("work"),
          i == c.n - 1)
          << i;
  }
  // Unlike set_level_number(), this switches the highlight objects themselves: mission 3 leaves
  // only index 2 active.
  list.LevelAnimate(3);
  for (int i = 0; i < kButtons; ++i)
    EXPECT_EQ(list.LevelButtonsToBeAnimate[static_cast<size_t>(i)]->active_self(), i == 2) << i;
}

TEST_F(MyLevelSelectionTest, PlayStoresTheMissionShownAndLoadsTheMissionSceneBehindTheLoadingScreen) {
  struct Case {
    int user, tutorial_done;
    int stored;  // "level_num" after play, from 12 picked on the list and 7 shown
  };
  // The stored number shows which branch ran. User 1 gets the 7 on show, user 0 with the tutorial
  // still to do gets 0, and user 0 with it done keeps the 12 picked earlier.
  for (Case c : {Case{1, 1, 7}, Case{0, 0, 0}, Case{0, 1, 12}}) {
    SCOPED_TRACE("user " + std::to_string(c.user) + " tutorial " + std::to_string(c.tutorial_done));
    app_.scenes().load_now("Menu Scene");
    // The log is shared by all cases, and the check below expects exactly one interstitial call.
    calls_->clear();
    app_.prefs().set_int(keys::user, c.user);
    app_.prefs().set_int(keys::Tutorial_lvl1, c.tutorial_done);
    app_.prefs().set_float(keys::sound, 1);
    app_.prefs().set_int(keys::level_complete, 20);
    MyLevelSelection& list = make_list();
    app_.step(0.1);
    // Starts at full volume so that the 0 read after play is known to come from gameplay(), which
    // mutes when the sound preference is 1.
    AudioListener::set_volume(app_, 1);
    app_.prefs().set_int(keys::level_num, 12);
    app_.prefs().set_int(keys::level_num1, 12);
    // The statement panel's index is the mission shown; it differs from the 12 in the preferences
    // so that the two sources can be told apart.
    statement_->stringIndex = 7;
    list.gameplay();
    EXPECT_EQ(calls_->texts_of("show_interstitial"),
              (std::vector<std::string>{"show_interstitial(161, 1, none)"}));
    // Play turns the fog off for the loading screen; the last check of the case finds it on again.
    EXPECT_FALSE(app_.system<RenderWorld>().fog);
    EXPECT_EQ(pref(keys::level_num), c.stored);
    EXPECT_EQ(pref(keys::level_num1), c.stored);
    EXPECT_TRUE(list.LoadingCamera->active_self());
    EXPECT_FALSE(list.main_canvas->active_self());
    EXPECT_TRUE(list.loading_canvas->active_self());
    EXPECT_EQ(AudioListener::volume(app_), 0);
    EXPECT_EQ(list.scene_index, 2);
    // The bar fills over the wait before the mission loads.
    for (int i = 0; i < 7; ++i) app_.step(0.1);
    // Seven steps make 0.7 seconds, so the fill should be that share of the loading delay. The
    // tolerance allows for the coarse steps.
    EXPECT_NEAR(bar_image_->fill_amount(), 0.7f / MyLevelSelection::kLoadingDelay, 0.07f);
    EXPECT_EQ(percentage_->text.substr(percentage_->text.size() - 2), " %");
    for (int i = 0; i < 7; ++i) app_.step(0.1);
    // After 1.4 seconds the menu is still the active scene; two more steps, 1.6 in all, must bring
    // in the mission.
    EXPECT_EQ(app_.active_scene().name(), "Menu Scene");
    for (int i = 0; i < 2; ++i) app_.step(0.1);
    EXPECT_EQ(app_.active_scene().name(), "MyLevels");
    // The mission scene comes with its fog.
    EXPECT_TRUE(app_.system<RenderWorld>().fog);
  }
}

TEST_F(MyLevelSelectionTest, PlayLeavesTheVolumeAloneUnlessTheSoundIsFullyOn) {
  // Play mutes at a sound preference of 1, as the test above shows. At one half the listener must
  // keep the volume it had.
  app_.prefs().set_float(keys::sound, 0.5f);
  MyLevelSelection& list = make_list();
  app_.step(0.1);
  AudioListener::set_volume(app_, 0.5f);
  list.gameplay();
  EXPECT_EQ(AudioListener::volume(app_), 0.5f);
}

TEST_F(MyLevelSelectionTest, TheLoadingScreenShowsTheLoadWithASpaceBeforeThePercentSign) {
  MyLevelSelection& list = make_list();
  app_.step(0.1);
  // The sequence is started directly, without gameplay(), so the scene index has to be set by
  // hand.
  list.scene_index = 2;
  list.start_sequence("start_loading");
  // The load reports 0.225 after its first frame and 0.45 after its second; the bar follows by at
  // most the frame's time.
  std::vector<std::string> texts = {percentage_->text};
  for (int i = 0; i < 3; ++i) {
    app_.step(0.21);
    texts.push_back(percentage_->text);
  }
  // The first frame still sees no progress. The second could go to 0.225 but is held to its 0.21
  // seconds, and the third adds another 0.21 towards 0.45, giving 0.42.
  EXPECT_EQ(texts, (std::vector<std::string>{"0 %", "0 %", "21 %", "42 %"}));
  EXPECT_FLOAT_EQ(bar_image_->fill_amount(), 0.42f);
  // The switch to the mission scene ends the screen before the bar is full.
  for (int i = 0; i < 3; ++i) app_.step(0.21);
  EXPECT_EQ(app_.active_scene().name(), "MyLevels");
}

TEST_F(MyLevelSelectionTest, OnceTheLoadIsOverTheBarFillsUpWithoutTheSpace) {
  MyLevelSelection& list = make_list();
  // No scene at that build index: the load is over at once and the bar runs on to full.
  list.scene_index = 9;
  // This step comes before the sequence starts because it sets the frame time that the sequence
  // uses first.
  app_.step(0.25);
  list.start_sequence("start_loading");
  // The sequence runs up to its first wait inside start_sequence(), so the bar already stands at
  // the last frame's 0.25 seconds without another step.
  EXPECT_EQ(percentage_->text, "25%");
  app_.step(0.25);
  app_.step(0.25);
  app_.step(0.22);
  // The bar grows by each frame's time: 0.25 + 0.25 + 0.25 + 0.22 = 0.97.
  EXPECT_EQ(percentage_->text, "97%");
  app_.step(0.22);
  // Another 0.22 would come to 1.19, but the bar and its text stop at full.
  EXPECT_EQ(percentage_->text, "100%");
  EXPECT_FLOAT_EQ(bar_image_->fill_amount(), 1);
}

}  // namespace
