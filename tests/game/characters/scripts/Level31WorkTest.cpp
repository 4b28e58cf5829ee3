// The helicopter of mission 31: the mission must be decided within 130 s.
#include "engine/scene/GameObject.h"
#include "game/characters/scripts/Level31Work.h"
#include "tests/game/characters/scripts/ScriptScene.h"

namespace game::testing {
namespace {

constexpr const char* kLostTarget = "你丢失了你的目标";

class Level31WorkTest : public ScriptScene {};

TEST_F(Level31WorkTest, UndecidedAt130SecondsTheMissionIsLost) {
  app().create_object("script").add_component<Level31Work>();
  run_until(129.9);
  EXPECT_FALSE(stat->flag_fail);
  run_until(130.1);
  EXPECT_TRUE(stat->flag_fail);
  run_until(130.1 + GameStat::kFailFun2Delay + 0.1);
  EXPECT_EQ(fail_reason(), kLostTarget);
}

// The outcome code of a shot that decided the mission, and when it was fired.
TEST_F(Level31WorkTest, ADecisiveShotBeforeTheTimeIsUpPreventsTheFailure) {
  struct Case {
    int var1;
    double at;
  };
  for (Case c : {Case{1, 60}, Case{2, 119}, Case{4, 125}, Case{1, 129.9}}) {
    SCOPED_TRACE("Var1 " + std::to_string(c.var1) + " at " + std::to_string(c.at));
    build();
    app().create_object("script").add_component<Level31Work>();
    run_until(c.at);
    gun().Var1 = c.var1;
    run_until(140);
    EXPECT_FALSE(stat->flag_fail);
  }
}

}  // namespace
}  // namespace game::testing
