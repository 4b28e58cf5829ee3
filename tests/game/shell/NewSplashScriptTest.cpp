#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "engine/EngineClasses.h"
#include "engine/core/App.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/SceneManager.h"
#include "engine/services/ScriptedAdService.h"
#include "engine/services/ScriptedAnalytics.h"
#include "engine/services/Services.h"
#include "engine/store/PrefsStore.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/GameClasses.h"
#include "game/common/Keys.h"
#include "game/shell/NewSplashScript.h"
#include "game/shell/ads/SdkCallEntry.h"
#include "tests/FrameTimes.h"
#include "tests/TestOptions.h"

namespace {

using namespace eng;
using game::NewSplashScript;

// The splash scene as the game lays it out, built by code: hidden panels, the bar and the label.
class NewSplashScriptTest : public ::testing::Test {
 protected:
  NewSplashScriptTest()
      : app_(testing_support::options_with(
            {register_ui_classes, game::register_shell_classes, game::register_ads_classes})),
        services_(app_.system<Services>().use_scripted()) {
    app_.log().set_sink([this](LogLevel level, std::string_view line) {
      if (level >= LogLevel::Error) errors_.emplace_back(line);
    });
    app_.scenes().add("Splash", [](App& app) {
      GameObject& bg = app.create_object("BgPanel");
      bg.set_active(false);
      GameObject& loading = app.create_object("LoadingPanel");
      loading.set_active(false);
      auto& bar = app.create_object("Bar", &loading).add_component<Image>();
      bar.set_fill_amount(0);
      auto& label = app.create_object("Percentage", &loading).add_component<Text>();
      auto& splash = app.create_object("Splash Script").add_component<NewSplashScript>();
      splash.bg_panel = &bg;
      splash.loading_panel = &loading;
      splash._loading_bar = &bar;
      splash._loading_percentage = &label;
      // The ads manager's object with the SDK call entry and the app's identifiers.
      auto& sdk = app.create_object("_ads_manager").add_component<game::SdkCallEntry>();
      sdk.app_id = "app-id";
      sdk.app_key = "app-key";
    });
  }

  void add_menu_scene() {
    app_.scenes().add("Menu Scene", [](App& app) { app.create_object("Menu"); });
    app_.scenes().add("MyLevels", [](App& app) { app.create_object("Mission"); });
  }
  void open_splash() { ASSERT_TRUE(app_.scenes().load_now("Splash")); }
  void run(double seconds) {
    for (int i = 0, n = static_cast<int>(std::lround(seconds / kFrame60)); i < n; ++i) app_.step(kFrame60);
  }
  NewSplashScript* splash() {
    GameObject* o = app_.find("Splash Script");
    return o ? o->get_component<NewSplashScript>() : nullptr;
  }
  Image* bar() { return splash()->_loading_bar.get(); }
  Text* label() { return splash()->_loading_percentage.get(); }

  App app_;
  ScriptedServices services_;
  std::vector<std::string> errors_;
};

TEST_F(NewSplashScriptTest, StartsTheSdkAsItIsCreated) {
  add_menu_scene();
  open_splash();
  EXPECT_EQ(services_.ads.calls().texts(),
            (std::vector<std::string>{"initialise()", "configure_app(app-id, app-key, 100, 100, 0, 0)"}));
}

// New or returning player: what the splash stores, whether it reports a new player, which scene it
// keeps for load_lvl, and that the menu opens either way.
TEST_F(NewSplashScriptTest, NewAndReturningPlayersGetTheirKeysEventAndTheMenu) {
  add_menu_scene();
  struct Case {
    const char* what;
    int user, tutorial_lvl1;
    bool sounds_set_before;
    int want_user, want_level_num, want_scene_index;
    bool want_event;
  };
  const Case cases[] = {
      {"fresh install", 0, 0, false, 0, 0, 2, true},
      {"first mission won, user not yet marked", 0, 1, true, 1, 7, 1, false},
      {"returning player", 1, 0, true, 1, 7, 1, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    PrefsStore& prefs = app_.prefs();
    for (const PrefEntry& e : prefs.entries()) prefs.remove(e.key);
    prefs.set_int(keys::user, c.user);
    prefs.set_int(keys::Tutorial_lvl1, c.tutorial_lvl1);
    prefs.set_int(keys::level_num, 7);
    prefs.set_int(keys::level_num1, 7);
    if (c.sounds_set_before) {
      prefs.set_int(keys::sounds_firsttime, 1);
      prefs.set_float(keys::sound, 0.25f);
      prefs.set_float(keys::music, 0.0f);
    }
    NewSplashScript::statics(app_) = {5, 6};
    size_t events_before = services_.analytics.events().size();
    app_.clock().time_scale = 0;  // left frozen by the last scene
    open_splash();
    run(kFrame60);
    EXPECT_EQ(app_.clock().time_scale, 1.0f);
    EXPECT_EQ(NewSplashScript::statics(app_).a, 0);
    EXPECT_EQ(NewSplashScript::statics(app_).b, 0);
    EXPECT_EQ(prefs.get_float(keys::sound), c.sounds_set_before ? 0.25f : 1.0f);
    EXPECT_EQ(prefs.get_float(keys::music), c.sounds_set_before ? 0.0f : 1.0f);
    EXPECT_EQ(prefs.get_int(keys::sounds_firsttime), 1);
    EXPECT_FALSE(splash()->bg_panel->active_self());

    run(0.55);
    EXPECT_TRUE(splash()->bg_panel->active_self());
    EXPECT_TRUE(splash()->loading_panel->active_self());
    EXPECT_EQ(prefs.get_int(keys::user), c.want_user);
    EXPECT_EQ(prefs.get_int(keys::level_num), c.want_level_num);
    EXPECT_EQ(prefs.get_int(keys::level_num1), c.want_level_num);
    EXPECT_EQ(splash()->_scene_index, c.want_scene_index);
    const auto& events = services_.analytics.events();
    ASSERT_EQ(events.size() - events_before, c.want_event ? 1u : 0u);
    if (c.want_event) {
      EXPECT_EQ(events.back().name, "Level_1_start_v42");
      EXPECT_EQ(events.back().fields, (AnalyticsFields{{"start", 1}}));
    }

    // The load starts a second later; until then the splash stays.
    run(0.95);
    EXPECT_EQ(app_.scenes().active_name(), "Splash");
    run(0.2);
    EXPECT_EQ(app_.scenes().active_name(), "Menu Scene");
    EXPECT_EQ(app_.scenes().active_index(), 1);
  }
  EXPECT_TRUE(errors_.empty()) << errors_.front();
}

// While the menu loads the bar trails the load by at most a frame's worth per frame, and the label
// reads the bar in whole percent with a space before the sign.
TEST_F(NewSplashScriptTest, TheBarFollowsTheLoadAndTheLabelShowsSpacedPercent) {
  add_menu_scene();
  open_splash();
  run(1.5);
  std::vector<float> fills;
  std::vector<std::string> labels;
  while (app_.scenes().active_name() == "Splash" && fills.size() < 60) {
    fills.push_back(bar()->fill_amount());
    labels.push_back(label()->text);
    app_.step(kFrame60);
  }
  ASSERT_EQ(app_.scenes().active_name(), "Menu Scene");
  EXPECT_GT(fills.back(), 0.0f);
  size_t shown = 0;
  for (size_t i = 0; i < fills.size(); ++i) {
    if (labels[i].empty()) continue;  // the load has not begun
    SCOPED_TRACE(i);
    ++shown;
    EXPECT_EQ(labels[i], std::to_string(std::lround(fills[i] * 100)) + " %");
    if (i > 0) {
      EXPECT_GE(fills[i], fills[i - 1]);
      EXPECT_LE(fills[i] - fills[i - 1], kFrame60 + 1e-5);
    }
  }
  EXPECT_GE(shown, 3u);
}

// A load that ends before the bar has moved (here: at once, because the menu's file is missing)
// fills the bar at a stroke and reads "100%"; the splash, the one scene that loaded, stays up and
// the log names the scene that did not.
TEST_F(NewSplashScriptTest, ALoadThatEndsEarlyJumpsTheBarToFullAndAMissingMenuLeavesTheSplashUp) {
  app_.scenes().add("Menu Scene", std::filesystem::path("/nonexistent/scenes/menu.json"));
  open_splash();
  run(1.5);
  EXPECT_LT(bar()->fill_amount(), 0.1f);
  run(3 * kFrame60);
  EXPECT_EQ(bar()->fill_amount(), 1.0f);
  EXPECT_EQ(label()->text, "100%");
  run(1);
  EXPECT_EQ(app_.scenes().active_name(), "Splash");
  ASSERT_EQ(errors_.size(), 1u);
  EXPECT_NE(errors_[0].find("\"Menu Scene\""), std::string::npos) << errors_[0];
}

TEST_F(NewSplashScriptTest, LoadLvlOpensTheSceneItKeptAtOnce) {
  add_menu_scene();
  open_splash();
  run(0.6);  // a fresh install keeps the mission scene
  ASSERT_EQ(splash()->_scene_index, 2);
  splash()->load_lvl();
  app_.step(kFrame60);
  EXPECT_EQ(app_.scenes().active_name(), "MyLevels");
}

}  // namespace
