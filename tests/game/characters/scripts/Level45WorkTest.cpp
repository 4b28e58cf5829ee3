// The four-bullet run of mission 45: when the target shoots the civilian, when the mission is lost
// and with which reason, and everything that keeps him from it.
#include "engine/core/App.h"
#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"
#include "engine/store/PrefsStore.h"
#include "game/characters/scripts/Level45Work.h"
#include "game/common/Keys.h"
#include "tests/game/characters/scripts/ScriptScene.h"

namespace game::testing {
namespace {

// Sets a target and a civilian in place and follows the script past the moment at which the target
// shoots. script() stores the level number, wires both people and sets the delay to kTime. One
// test follows the shot through to the failure text. The others step in before or after the shot
// and check that the mission is not lost.
class Level45WorkTest : public ScriptScene {
 protected:
  static constexpr float kTime = 6;
  Level45Work& script() {
    // Levels count from 0 here, so 44 is mission 45. The expected reason below is looked up with
    // the same number.
    app().prefs().set_int(keys::level_num, 44);
    target_ = person("target", {0, 0, 0});
    // Off to one side, 5 away in direction (0.6, 0, 0.8), so the target has to be turned to face
    // him exactly.
    civilian_ = person("civilian", {3, 0, 4});
    auto& s = app().create_object("script").add_component<Level45Work>();
    s.RealTarget = target_.obj;
    s.civilian_to_die = civilian_.obj;
    // Set before the first frame runs, so the shot falls at 6 s.
    s.Time = kTime;
    return s;
  }
  Person target_, civilian_;
};

TEST_F(Level45WorkTest, AfterTimeHeShootsTheCivilianWhereTheyStandAndTheMissionIsLostTwoSecondsLater) {
  script();
  // Both are moving, so a speed of 0 after the shot must come from the script.
  target_.agent->speed = 3;
  civilian_.agent->speed = 3;
  target_.anim->set_bool("Run", true);
  run_until(kTime - 0.05);
  EXPECT_FALSE(civilian_.anim->get_bool("Death"));
  run_until(kTime + 0.05);
  EXPECT_TRUE(target_.anim->get_bool("Fire"));
  EXPECT_FALSE(target_.anim->get_bool("Run"));
  EXPECT_TRUE(civilian_.anim->get_bool("Death"));
  EXPECT_EQ(target_.agent->speed, 0);
  EXPECT_EQ(civilian_.agent->speed, 0);
  eng::Vec3 to_victim = (civilian_.obj->position() - target_.obj->position()).normalized();
  EXPECT_NEAR(eng::dot(target_.obj->forward(), to_victim), 1, 1e-4);
  run_until(kTime + 1.95);
  EXPECT_FALSE(stat->flag_fail);
  run_until(kTime + 2.05);
  EXPECT_TRUE(stat->flag_fail);
  // The reason comes kFailFun2Delay after the failure itself, hence the second wait.
  run_until(kTime + 2.05 + GameStat::kFailFun2Delay);
  EXPECT_EQ(fail_reason(), GameStat::lost_target_text(44));
}

TEST_F(Level45WorkTest, NothingHappensWhenHeIsDeadSpottedOrTheMissionIsDecided) {
  enum class Before { killed, gave_away, decided };
  for (Before b : {Before::killed, Before::gave_away, Before::decided}) {
    SCOPED_TRACE(static_cast<int>(b));
    build();
    script();
    if (b == Before::killed) kill(target_);
    // Switching on the level's AI stands for the target having been alarmed.
    if (b == Before::gave_away) level_ai->set_enabled(true);
    if (b == Before::decided) gun().Var1 = 4;
    // 9 s is past both the shot at 6 s and the loss at 8 s.
    run_until(kTime + 3);
    EXPECT_FALSE(civilian_.anim->get_bool("Death"));
    EXPECT_FALSE(stat->flag_fail);
  }
}

TEST_F(Level45WorkTest, ADecisiveShotAfterHeFiredStillSavesTheMission) {
  script();
  run_until(kTime + 1);
  EXPECT_TRUE(civilian_.anim->get_bool("Death"));
  // At 7 s, between the shot and the loss: the civilian is dead, but the pending failure must be
  // dropped.
  gun().Var1 = 1;
  run_until(kTime + 3);
  EXPECT_FALSE(stat->flag_fail);
}

}  // namespace
}  // namespace game::testing
