// The bomb clock of mission 36: what the countdown display on the touch controls reads as the
// seconds go, the failure at 0:00, and the clock stopping when the last enemy falls.
#include "engine/core/App.h"
#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Text.h"
#include "game/characters/scripts/Level36Work.h"
#include "tests/game/characters/scripts/ScriptScene.h"

namespace game::testing {
namespace {

// Runs the bomb clock against the scene's time and reads the label a player would see. script()
// builds the display before the clock, because the clock looks it up by name, and then sets
// TimeFlag to start the count. The tests move time on and compare the label, the script's own
// numbers and the failure reason.
class Level36WorkTest : public ScriptScene {
 protected:
  static constexpr const char* kBombPlanted = "炸弹被放置在建筑物上。";

  Level36Work& script() {
    eng::GameObject& canvas = app().create_object("Touch Canvas");
    // The names and the nesting matter: the clock finds this object as "Touch Canvas/Countdown".
    display_ = &app().create_object("Countdown", &canvas);
    // Hidden first, so that the test can see the clock bring it up.
    display_->set_active(false);
    label_ = &app().create_object("Label", display_).add_component<eng::Text>();
    counter->TotalEnemies = 1;
    auto& s = app().create_object("clock").add_component<Level36Work>();
    s.TimeFlag = true;
    return s;
  }
  std::string shown() const { return label_->text; }

  eng::GameObject* display_ = nullptr;
  eng::Text* label_ = nullptr;
};

TEST(Level36WorkClock, ShowsMinutesAndTwoDigitSeconds) {
  struct Case {
    int seconds;
    const char* text;
  };
  // 9 and 10 show the padding: "0:09" needs a leading zero and "0:10" does not. 59 and 60 show the
  // step to a full minute.
  for (Case k : {Case{60, "1:00"}, Case{59, "0:59"}, Case{10, "0:10"}, Case{9, "0:09"}, Case{0, "0:00"}})
    EXPECT_EQ(Level36Work::clock_text(k.seconds), k.text) << k.seconds;
}

TEST_F(Level36WorkTest, TheDisplayCountsDownAMinuteAndTheBombIsPlantedAtZero) {
  Level36Work& s = script();
  EXPECT_TRUE(display_->active_self()) << "the display comes up with the clock";
  struct Beat {
    double t;
    const char* shown;
  };
  // One second goes per tick, the first at 1 s: after 51 ticks 60 - 51 = 9 are left, and at 59.5 s
  // the 59th tick has left 1.
  for (Beat b : {Beat{0.5, "1:00"}, Beat{1.05, "0:59"}, Beat{51.05, "0:09"}, Beat{59.5, "0:01"}}) {
    run_until(b.t);
    EXPECT_EQ(shown(), b.shown) << b.t;
    EXPECT_FALSE(stat->flag_fail) << b.t;
  }
  run_until(60.05);
  EXPECT_EQ(shown(), "0:00");
  EXPECT_EQ(s.minutes, 0);
  EXPECT_EQ(s.seconds, 0);
  EXPECT_FALSE(s.TimeFlag);
  run_until(61);
  EXPECT_EQ(fail_reason(), kBombPlanted);
  // Three seconds past zero, long enough for a clock still ticking to go below it.
  run_until(63);
  EXPECT_EQ(shown(), "0:00") << "the clock stays at zero";
}

TEST_F(Level36WorkTest, TheClockStopsWhenTheLastEnemyFalls) {
  Level36Work& s = script();
  run_until(9.5);
  // Nine ticks by 9.5 s: 60 - 9 = 51.
  EXPECT_EQ(shown(), "0:51");
  counter->TotalEnemies = 0;
  // Well past the 60 s at which a running clock would have lost the mission.
  run_until(70);
  EXPECT_EQ(shown(), "0:51");
  EXPECT_EQ(s.time, 51);
  EXPECT_FALSE(stat->flag_fail);
  EXPECT_TRUE(fail_reason().empty());
}

TEST_F(Level36WorkTest, WithoutItsDisplayTheClockStillRunsAndSaysWhereItLooked) {
  auto& s = app().create_object("clock").add_component<Level36Work>();
  counter->TotalEnemies = 1;
  s.TimeFlag = true;
  // An ASSERT, since errors[0] is read next and must exist.
  ASSERT_EQ(errors.size(), 1u);
  EXPECT_NE(errors[0].find("Touch Canvas/Countdown"), std::string::npos) << errors[0];
  run_until(61);
  EXPECT_EQ(fail_reason(), kBombPlanted);
}

}  // namespace
}  // namespace game::testing
