// The double agent and his bodyguard of mission 25: once one is down everyone runs and then
// panics, so whoever can panic ends up nervous in place.
#include "engine/core/App.h"
#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"
#include "game/characters/scripts/Level25Work.h"
#include "tests/game/characters/scripts/ScriptScene.h"

namespace game::testing {
namespace {

class Level25WorkTest : public ScriptScene {};

TEST_F(Level25WorkTest, OneLeftMakesEveryoneRunThenPanicOnceArmed) {
  Person both = person("bystander");
  Person runner = person("runner");
  runner.ai->can_getscared = false;
  app().create_object("script").add_component<Level25Work>();
  counter->TotalEnemies = 1;
  run_until(Level25Work::kArmDelay - 0.05);
  EXPECT_FALSE(runner.ai->run);
  run_until(Level25Work::kArmDelay + 0.05);
  EXPECT_TRUE(runner.ai->run);
  EXPECT_FALSE(both.ai->run);
  EXPECT_TRUE(both.anim->get_bool("Nervous"));
  EXPECT_FLOAT_EQ(both.agent->speed, 0);

  runner.ai->run = false;
  step(5);
  EXPECT_FALSE(runner.ai->run) << "the reaction comes once";
}

TEST_F(Level25WorkTest, BothStillStandingLeavesEveryoneAlone) {
  Person runner = person("runner");
  app().create_object("script").add_component<Level25Work>();
  counter->TotalEnemies = 2;
  run_until(4);
  EXPECT_FALSE(runner.ai->run);
}

}  // namespace
}  // namespace game::testing
