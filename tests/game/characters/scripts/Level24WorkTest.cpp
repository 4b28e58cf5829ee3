// The four gangsters of mission 24: everyone runs once three are left, only after the script is
// armed and only once.
#include "engine/core/App.h"
#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"
#include "game/characters/scripts/Level24Work.h"
#include "tests/game/characters/scripts/ScriptScene.h"

namespace game::testing {
namespace {

// The tests drive the script through the shared enemy counter and watch the run flag of one
// gangster. They change the count by hand instead of killing anyone, then let the clock run so
// that the script can notice.
class Level24WorkTest : public ScriptScene {};

TEST_F(Level24WorkTest, ThreeLeftMakesEveryoneRunOnceArmed) {
  Person gangster = person("Cap");
  app().create_object("script").add_component<Level24Work>();
  counter->TotalEnemies = 3;
  run_until(Level24Work::kArmDelay - 0.05);
  EXPECT_FALSE(gangster.ai->run) << "not armed yet";
  run_until(Level24Work::kArmDelay + 0.05);
  EXPECT_TRUE(gangster.ai->run);

  // The flag is cleared and the count leaves 3 and returns, so a script that reacted to each
  // arrival at 3 would set it again.
  gangster.ai->run = false;
  counter->TotalEnemies = 2;
  step();
  counter->TotalEnemies = 3;
  step(5);
  EXPECT_FALSE(gangster.ai->run);
}

TEST_F(Level24WorkTest, OtherCountsLeaveThemAlone) {
  Person gangster = person("Cap");
  app().create_object("script").add_component<Level24Work>();
  for (int left : {4, 2, 1, 0}) {
    counter->TotalEnemies = left;
    run_until(now() + 1);
    EXPECT_FALSE(gangster.ai->run) << left;
  }
}

TEST_F(Level24WorkTest, AMissingEnemyCounterIsReportedOnceAndNobodyRuns) {
  Person gangster = person("Cap");
  app().create_object("script").add_component<Level24Work>();
  // The counter goes after the script is added but before the clock moves.
  app().destroy(*counter);
  run_until(4);
  EXPECT_FALSE(gangster.ai->run);
  int lines = 0;
  // Each match adds 1, so a total of 1 after four seconds rules out a report on every frame.
  for (const auto& e : errors) lines += e.find("no enemy counter") != std::string::npos;
  EXPECT_EQ(lines, 1);
}

}  // namespace
}  // namespace game::testing
