// The assassin of mission 18: when he shoots the man with the briefcase, when the mission is lost
// and with which reason, and everything that keeps him from it.
#include "engine/core/App.h"
#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"
#include "engine/store/PrefsStore.h"
#include "game/characters/scripts/Level18Script.h"
#include "game/common/Keys.h"
#include "tests/game/characters/scripts/ScriptScene.h"

namespace game::testing {
namespace {

// Each test lays out the scene with script(), moves the clock with run_until() and then reads
// animator flags, AI flags and the mission status. script() has to run before the clock moves and,
// where build() is called, after it, because it places the people and the component in the current
// scene. It also refills the three Person members, so they refer to the scene of the latest call.
class Level18ScriptTest : public ScriptScene {
 protected:
  static constexpr float kTime = 5;
  Level18Script& script() {
    // The first test passes the same 17 to lost_target_text(), so the two have to be changed
    // together.
    app().prefs().set_int(keys::level_num, 17);
    assassin_ = person("assassin", {0, 0, 0});
    briefcase_ = person("briefcase man", {4, 0, 3});
    bystander_ = person("bystander");
    auto& s = app().create_object("script").add_component<Level18Script>();
    s.RealTarget = assassin_.obj;
    s.BriefCaseMan = briefcase_.obj;
    s.Time = kTime;
    return s;
  }
  Person assassin_, briefcase_, bystander_;
};

TEST_F(Level18ScriptTest, AfterTimeHeShootsEveryoneRunsAndTheMissionIsLostTwoSecondsLater) {
  script();
  run_until(kTime - 0.05);
  EXPECT_FALSE(briefcase_.anim->get_bool("Death"));
  run_until(kTime + 0.05);
  EXPECT_TRUE(assassin_.anim->get_bool("Shoot"));
  EXPECT_TRUE(briefcase_.anim->get_bool("Death"));
  EXPECT_TRUE(bystander_.ai->run);
  // The offset (4, 0, 3) normalises to (0.8, 0, 0.6), so a shooter left facing along an axis
  // scores at most 0.8 here and fails.
  eng::Vec3 to_victim = (briefcase_.obj->position() - assassin_.obj->position()).normalized();
  EXPECT_NEAR(eng::dot(assassin_.obj->forward(), to_victim), 1, 1e-4);
  run_until(kTime + 1.95);
  EXPECT_FALSE(stat->flag_fail);
  run_until(kTime + 2.05);
  EXPECT_TRUE(stat->flag_fail);
  EXPECT_TRUE(stat->is_invoking("MyFun4")) << "the lost-target entry FailFun2";
  run_until(kTime + 2.05 + GameStat::kFailFun2Delay);
  EXPECT_EQ(fail_reason(), GameStat::lost_target_text(17));
}

TEST_F(Level18ScriptTest, NothingHappensWhenHeIsDeadSpottedOrTheMissionIsDecided) {
  enum class Before { killed, gave_away, decided };
  for (Before b : {Before::killed, Before::gave_away, Before::decided}) {
    SCOPED_TRACE(static_cast<int>(b));
    build();
    script();
    if (b == Before::killed) kill(assassin_);
    if (b == Before::gave_away) level_ai->set_enabled(true);
    if (b == Before::decided) gun().Var1 = 4;
    // Sampled at 8 s, a second past the moment an undisturbed run would have failed the mission.
    run_until(kTime + 3);
    EXPECT_FALSE(briefcase_.anim->get_bool("Death"));
    EXPECT_FALSE(stat->flag_fail);
  }
}

TEST_F(Level18ScriptTest, ADecisiveShotAfterHeFiredStillSavesTheMission) {
  script();
  run_until(kTime + 1);
  EXPECT_TRUE(briefcase_.anim->get_bool("Death"));
  // Set at 6 s, between the shot at 5 and the failure due at 7, so it tests the check made at the
  // end of the delay.
  gun().Var1 = 1;
  run_until(kTime + 3);
  EXPECT_FALSE(stat->flag_fail);
}

}  // namespace
}  // namespace game::testing
