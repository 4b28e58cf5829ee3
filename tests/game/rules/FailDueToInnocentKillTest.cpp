// The innocent of the first mission: its death fails the mission of a first-time player, once,
// and does nothing anywhere else.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/App.h"
#include "engine/core/AppOptions.h"
#include "engine/core/Reflect.h"
#include "engine/scene/GameObject.h"
#include "engine/store/PrefsStore.h"
#include "game/GameClasses.h"
#include "game/characters/Behaviour_AI.h"
#include "game/common/Keys.h"
#include "game/mission/shot/DamageManager.h"
#include "game/rules/FailDueToInnocentKill.h"
#include "game/rules/GameStat.h"
#include "game/rules/mission_briefing_script.h"
#include "tests/FrameTimes.h"

using namespace eng;

namespace {

// Lets an innocent person die or live in a small mission scene and checks whether the mission is
// then failed. open stores the three preferences, then builds the outcome controller, the briefing
// and the innocent in a new App, so the first frame runs with everything in place. The tests
// change the health only after that, advance time with run, and read the outcome from stat_ and
// from whether the tutorial object can still be found.
class FailDueToInnocentKillTest : public ::testing::Test {
 protected:
  void open(int mission, int user, int tutorial) {
    auto reg = std::make_shared<ClassRegistry>();
    game::register_rules_classes(*reg);
    reg->add<game::DamageManager>("DamageManager");
    reg->add<game::Behaviour_AI>("Behaviour_AI");
    AppOptions o;
    o.classes = reg;
    o.load_build_list = false;
    app_ = std::make_unique<App>(o);
    app_->log().set_sink([this](LogLevel level, std::string_view line) {
      if (level >= LogLevel::Error) errors_.emplace_back(line);
    });
    app_->prefs().set_int(keys::level_num, mission);
    app_->prefs().set_int(keys::user, user);
    app_->prefs().set_int(keys::Tutorial_lvl1, tutorial);
    stat_ = &app_->create_object("Veltor Script").add_component<game::GameStat>();
    stat_->FailPanel = &app_->create_object("FailPanel");
    stat_->FailPanel->set_active(false);
    auto& briefing = app_->create_object("Briefing").add_component<game::mission_briefing_script>();
    briefing.tutorial_gameobject = &app_->create_object("Tutorial");
    GameObject& innocent = app_->create_object("Innocent");
    health_ = &innocent.add_component<game::DamageManager>();
    watcher_ = &innocent.add_component<game::FailDueToInnocentKill>();
    app_->step(kFrame64);
  }
  void run(double seconds) {
    // Adding one half rounds to the nearest whole frame; plain truncation could lose a frame when
    // the division lands just under an integer.
    for (int i = static_cast<int>(seconds / kFrame64 + 0.5); i > 0; --i) app_->step(kFrame64);
  }
  bool tutorial_shown() { return app_->find("Tutorial") != nullptr; }

  std::unique_ptr<App> app_;
  std::vector<std::string> errors_;
  game::GameStat* stat_ = nullptr;
  game::DamageManager* health_ = nullptr;
  game::FailDueToInnocentKill* watcher_ = nullptr;
};

TEST_F(FailDueToInnocentKillTest, TheInnocentsDeathFailsOnlyAFirstTimePlayersFirstMission) {
  struct Case {
    const char* what;
    int mission, user, tutorial;
    bool fails;
  };
  // The last three rows each change one value of the failing first row, so each condition is shown
  // to prevent the failure on its own.
  const std::vector<Case> cases = {
      {"a first-time player in the first mission", 0, 0, 0, true},
      {"another mission", 3, 0, 0, false},
      {"a returning player", 0, 1, 0, false},
      {"a player who has finished the tutorial", 0, 0, 1, false},
  };
  // open replaces app_ and the pointers into it, so no case inherits the scene of the one before.
  // errors_ is not cleared, so an error logged in one case also fails the cases after it.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    open(c.mission, c.user, c.tutorial);
    // Shot dead: the damage receiver replaces the person the next frame it sees its health spent.
    health_->hp = 0;
    run(5);
    EXPECT_EQ(stat_->flag_fail, c.fails);
    EXPECT_EQ(stat_->CheckPauseFlag, !c.fails);
    EXPECT_EQ(stat_->FailPanel->active_self(), c.fails);
    EXPECT_EQ(tutorial_shown(), !c.fails);
    // One failure report: the panel step ran once.
    EXPECT_EQ(stat_->counter, c.fails ? 1 : 0);
    // The streamed message is evaluated only when the expectation fails, so errors_[0] is not read
    // from an empty list.
    EXPECT_TRUE(errors_.empty()) << errors_[0];
  }
}

TEST_F(FailDueToInnocentKillTest, ALivingInnocentFailsNothing) {
  open(0, 0, 0);
  health_->hp = 1;
  // Runs as long as the death test does, so a failure would have had time to show.
  run(5);
  EXPECT_TRUE(watcher_->flag);
  EXPECT_FALSE(stat_->flag_fail);
  EXPECT_TRUE(tutorial_shown());
}

}  // namespace
