// The back key of the main menu: on the main panel it asks to quit, elsewhere it goes back one
// screen, at most once per tenth of a second while held.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/App.h"
#include "engine/core/AppOptions.h"
#include "engine/core/Reflect.h"
#include "engine/input/Input.h"
#include "engine/scene/GameObject.h"
#include "game/GameClasses.h"
#include "game/rules/EscapeButtonWork.h"
#include "tests/FrameTimes.h"

using namespace eng;

namespace {

// The main menu: which of its back-key answers were asked for.
struct MainMenuDouble : Component {
  std::vector<std::string> calls;
  void OpenQuit() { calls.emplace_back("OpenQuit"); }
  void Back() { calls.emplace_back("Back"); }
  static void describe(ClassBuilder<MainMenuDouble>& c) {
    c.op("OpenQuit", &MainMenuDouble::OpenQuit).op("Back", &MainMenuDouble::Back);
  }
};

class EscapeButtonWorkTest : public ::testing::Test {
 protected:
  EscapeButtonWorkTest() : app_(options()) {
    app_.log().set_sink([this](LogLevel level, std::string_view line) {
      if (level >= LogLevel::Error) errors_.emplace_back(line);
    });
  }
  static AppOptions options() {
    auto reg = std::make_shared<ClassRegistry>();
    game::register_rules_classes(*reg);
    reg->add<MainMenuDouble>("MainMenu");
    AppOptions o;
    o.classes = reg;
    o.load_build_list = false;
    return o;
  }
  void open(bool with_menu) {
    GameObject& script = app_.create_object("Veltor's Script");
    if (with_menu) menu_ = &script.add_component<MainMenuDouble>();
    watcher_ = &script.add_component<game::EscapeButtonWork>();
    watcher_->MainMenuPanel = &app_.create_object("MainMenuPanel");
    app_.step(kFrame100);
  }
  void hold(int frames) {
    app_.input().feed_key(kBackKey, true);
    for (int i = 0; i < frames; ++i) app_.step(kFrame100);
    app_.input().feed_key(kBackKey, false);
    app_.step(kFrame100);
    app_.step(0.2);
  }

  App app_;
  std::vector<std::string> errors_;
  MainMenuDouble* menu_ = nullptr;
  game::EscapeButtonWork* watcher_ = nullptr;
};

TEST_F(EscapeButtonWorkTest, OnTheMainPanelBackAsksToQuitElsewhereItGoesBackOneScreen) {
  open(true);
  hold(1);
  watcher_->MainMenuPanel->set_active(false);
  hold(1);
  EXPECT_EQ(menu_->calls, (std::vector<std::string>{"OpenQuit", "Back"}));
}

TEST_F(EscapeButtonWorkTest, AHeldKeyIsTakenOncePerTenthOfASecondEvenWithTheClockStopped) {
  open(true);
  watcher_->MainMenuPanel->set_active(false);
  app_.clock().time_scale = 0;
  hold(25);
  EXPECT_EQ(menu_->calls, (std::vector<std::string>{"Back", "Back", "Back"}));
}

TEST_F(EscapeButtonWorkTest, WithoutAMainMenuTheKeyDoesNothingAndSaysSoOnce) {
  open(false);
  hold(25);
  hold(25);
  ASSERT_EQ(errors_.size(), 1u);
  EXPECT_NE(errors_[0].find("MainMenu"), std::string::npos) << errors_[0];
}

}  // namespace
