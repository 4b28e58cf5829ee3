// The back key of the main menu: on the main panel it asks to quit, elsewhere it goes back one
// screen, at most once per tenth of a second while held.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/EngineClasses.h"
#include "engine/core/App.h"
#include "engine/input/Input.h"
#include "engine/scene/GameObject.h"
#include "engine/services/Services.h"
#include "game/GameClasses.h"
#include "game/rules/EscapeButtonWork.h"
#include "game/shell/MainMenu.h"
#include "tests/FrameTimes.h"
#include "tests/TestOptions.h"

using namespace eng;

namespace {

// Counts how often its object was hidden.
struct HideCounter : Component {
  int hidden = 0;
  void on_disable() override { ++hidden; }
};

class EscapeButtonWorkTest : public ::testing::Test {
 protected:
  EscapeButtonWorkTest()
      : app_(testing_support::options_with({&register_engine_classes, &game::register_rules_classes,
                                            &game::register_shell_classes, &add_counter})) {
    app_.system<Services>().use_scripted();
    app_.log().set_sink([this](LogLevel level, std::string_view line) {
      if (level >= LogLevel::Error) errors_.emplace_back(line);
    });
  }
  static void add_counter(ClassRegistry& reg) { reg.add<HideCounter>("HideCounter"); }

  void open(bool with_menu) {
    GameObject& script = app_.create_object("Veltor's Script");
    GameObject& panel = app_.create_object("MainMenuPanel");
    if (with_menu) {
      menu_ = &script.add_component<game::MainMenu>();
      menu_->MainPanel = &panel;
      menu_->free_coins_panel = &app_.create_object("free_coins_panel");
      menu_->Top_Bar = &app_.create_object("Top_Bar");
      top_bar_ = &menu_->Top_Bar->add_component<HideCounter>();
    }
    watcher_ = &script.add_component<game::EscapeButtonWork>();
    watcher_->MainMenuPanel = &panel;
    app_.step(kFrame100);
  }
  // Holds the key for `frames` frames; `each_frame` runs before every one of them.
  template <class F>
  void hold(int frames, F each_frame) {
    app_.input().feed_key(kBackKey, true);
    for (int i = 0; i < frames; ++i) {
      each_frame();
      app_.step(kFrame100);
    }
    app_.input().feed_key(kBackKey, false);
    app_.step(kFrame100);
    app_.step(0.2);
  }
  void hold(int frames) {
    hold(frames, [] {});
  }

  App app_;
  std::vector<std::string> errors_;
  game::MainMenu* menu_ = nullptr;
  HideCounter* top_bar_ = nullptr;
  game::EscapeButtonWork* watcher_ = nullptr;
};

TEST_F(EscapeButtonWorkTest, OnTheMainPanelBackAsksToQuitElsewhereItGoesBackOneScreen) {
  open(true);
  menu_->BackString = "ExtraCoins";
  menu_->not_on_mainmenu = true;
  hold(1);  // asking to quit changes no screen
  EXPECT_TRUE(menu_->free_coins_panel->active_self());
  EXPECT_EQ(menu_->BackString, "ExtraCoins");

  watcher_->MainMenuPanel->set_active(false);
  hold(1);
  EXPECT_FALSE(menu_->free_coins_panel->active_self());
  EXPECT_TRUE(watcher_->MainMenuPanel->active_self());
  EXPECT_FALSE(menu_->not_on_mainmenu);
}

TEST_F(EscapeButtonWorkTest, AHeldKeyIsTakenOncePerTenthOfASecondEvenWithTheClockStopped) {
  open(true);
  watcher_->MainMenuPanel->set_active(false);
  menu_->BackString = "";  // each Back hides the top bar
  top_bar_->hidden = 0;    // the menu hid it once as it opened on the main panel
  app_.clock().time_scale = 0;
  hold(25, [this] { menu_->Top_Bar->set_active(true); });
  EXPECT_EQ(top_bar_->hidden, 3);
}

TEST_F(EscapeButtonWorkTest, WithoutAMainMenuTheKeyDoesNothingAndSaysSoOnce) {
  open(false);
  hold(25);
  hold(25);
  ASSERT_EQ(errors_.size(), 1u);
  EXPECT_NE(errors_[0].find("MainMenu"), std::string::npos) << errors_[0];
}

}  // namespace
