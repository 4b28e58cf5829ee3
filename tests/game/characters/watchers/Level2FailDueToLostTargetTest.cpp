// The lone target's time limit: the warning at a third of the time, the failure entry when the time
// is up and the reason the panel shows 3 s later in each mission that carries the watcher; nothing
// once the target is dead or the mission is decided; the agent mission's last scene.
#include "engine/core/App.h"
#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"
#include "game/characters/watchers/Level2FailDueToLostTarget.h"
#include "tests/game/characters/watchers/WatcherScene.h"

namespace game::testing {
namespace {

using namespace eng;

// Drives the watcher in a small mission scene through game time and reads the outcome from
// GameStat, the warning image, the animators and the error log. Each case builds a new
// LostTargetScene, selects the mission, creates the people and then the watcher, so nothing
// carries over between cases. Times passed to run_to are absolute and the watcher exists before
// the first frame, so the limit counts from zero: with 12 s, the warning is due at 4 s and the
// failure at 12 s.
constexpr float kFailureTime = 12;

struct LostTargetScene : WatcherScene {
  // The image is created before the watcher and is not assigned to it here, so its name is the one
  // link the fixture provides. Target and FailureTime are set after the component is added but
  // before a frame runs, which also lets a test overwrite them on the returned reference.
  Level2FailDueToLostTarget& watcher(GameObject& target) {
    warning_ = &hidden("Warning Image");
    auto& w = app_.create_object("Lost Target").add_component<Level2FailDueToLostTarget>();
    w.FailureTime = kFailureTime;
    w.Target = &target;
    return w;
  }
  GameObject* warning_ = nullptr;
};

TEST(Level2FailDueToLostTargetTest, WarnsAtAThirdThenFailsWhenTimeIsUpWithTheMissionsReason) {
  const std::string lost = "你丢失了你的目标";
  const std::string out_of_range = "目标超出你的枪射程，去买把好枪吧。";
  struct Case {
    int level_num;
    bool warning;
    std::string reason;
  };
  // The level number picks both the reason text and whether the warning appears: missions 9, 13
  // and 16 fail on time without a warning.
  for (const Case& c : {Case{5, true, "人质被歹徒杀害."}, Case{6, true, out_of_range}, Case{9, false, lost},
                        Case{10, true, lost}, Case{13, false, "银行系统被黑客入侵."},
                        Case{14, true, out_of_range}, Case{16, false, lost}}) {
    SCOPED_TRACE(c.level_num);
    LostTargetScene t;
    t.mission(c.level_num);
    t.watcher(t.person("Target"));
    // The 0.05 s margin is three frames at 60 per second. run_to may overshoot by up to one frame,
    // so stopping at 3.95 s still lands before the 4 s mark.
    t.run_to(kFailureTime / 3 - 0.05);
    EXPECT_FALSE(t.warning_->active_self());
    t.run_to(kFailureTime / 3 + 0.05);
    EXPECT_EQ(t.warning_->active_self(), c.warning);
    t.run_to(kFailureTime - 0.05);
    EXPECT_FALSE(t.failing());
    EXPECT_TRUE(t.controls_->enabled());
    t.run_to(kFailureTime + 0.05);
    // FailFun2_new: the touch controls go at once, the panel 3 s later.
    EXPECT_TRUE(t.failing());
    EXPECT_FALSE(t.controls_->enabled());
    // The panel delay runs from the frame that noticed the failure, which can be slightly after 12
    // s; the margin on both sides absorbs that.
    t.run_to(kFailureTime + GameStat::kFailFun2Delay - 0.05);
    EXPECT_FALSE(t.panel_up());
    t.run_to(kFailureTime + GameStat::kFailFun2Delay + 0.05);
    EXPECT_TRUE(t.panel_up());
    EXPECT_EQ(t.reason(), c.reason);
    EXPECT_EQ(t.stat_->counter, 1);
    EXPECT_TRUE(t.errors_.empty());
  }
}

TEST(Level2FailDueToLostTargetTest, NoFailureOnceTheTargetIsDeadOrTheMissionIsDecided) {
  struct Case {
    const char* what;
    // A plain function pointer, so the lambdas below can capture nothing and get the scene and the
    // target as arguments.
    void (*before)(LostTargetScene&, GameObject& target);
  };
  const Case cases[] = {
      {"target killed", [](LostTargetScene& t, GameObject& target) { t.app_.destroy(target); }},
      {"decisive shot with the bullet camera",
       [](LostTargetScene& t, GameObject&) {
         t.gun().dummyVar = 1;
         t.gun().Var1 = 1;
         t.gun().Active = false;
       }},
      {"kill granted by the rules", [](LostTargetScene& t, GameObject&) { t.gun().Var1 = 4; }},
      {"an innocent hit failed it already",
       [](LostTargetScene& t, GameObject&) {
         t.gun().Var1 = 2;
         t.stat_->FailFun();
       }},
      {"another watcher reported the loss", [](LostTargetScene& t, GameObject&) { t.stat_->FailFun2(); }},
      {"mission won", [](LostTargetScene& t, GameObject&) { t.stat_->a = 1; }},
      {"rifle not live", [](LostTargetScene& t, GameObject&) { t.gun().Active = false; }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    LostTargetScene t;
    t.mission(10);
    GameObject& target = t.person("Target");
    t.watcher(target);
    // One second of normal running lets the watcher start on an undecided mission, so each event
    // below happens while it is already counting.
    t.run_to(1);
    c.before(t, target);
    // Two of the cases call FailFun or FailFun2 themselves and so are failing already. The watcher
    // must leave this state as it was, whichever value it has.
    bool failing_before = t.failing();
    t.run_to(kFailureTime + 0.05);
    // FailFun2_new would have scheduled its panel step just now.
    EXPECT_FALSE(t.stat_->is_invoking("MyFun4"));
    EXPECT_EQ(t.failing(), failing_before);
    // Ten more seconds leave ample time for a late panel step. The counter then stays at 1 for the
    // two cases that failed beforehand and at 0 for the others, so a second failure would show as
    // one too many.
    t.run_to(kFailureTime + 10);
    // Only the earlier failure's panel, if there was one.
    EXPECT_EQ(t.stat_->counter, failing_before ? 1 : 0);
  }
}

TEST(Level2FailDueToLostTargetTest, TheAgentDiesAndTheTargetRunsOnlyInTheAgentMissionWhileUndecided) {
  struct Case {
    int level_num;
    int var1;
    bool scene_plays;
  };
  // The second case differs from the first just in Var1 and the third just in the level, so each
  // condition is shown to block the scene by itself.
  for (Case c : {Case{9, 0, true}, Case{9, 1, false}, Case{10, 0, false}}) {
    SCOPED_TRACE(::testing::Message() << "level " << c.level_num << " Var1 " << c.var1);
    LostTargetScene t;
    t.mission(c.level_num);
    GameObject& agent = t.person("Old man Level 10");
    GameObject& runner = t.person("Cap Target Grey Level 10");
    GameObject& paths = t.app_.create_object("Paths Run");
    GameObject& first = t.app_.create_object("Path 1", &paths);
    // The path starts hidden so that its being active at the end can only come from the scene
    // having played.
    first.set_active(false);
    t.watcher(runner);
    t.run_to(1);
    // Var1 is changed after a second of play, so the decision is read when the time runs out and
    // not just at the start.
    t.gun().Var1 = c.var1;
    t.run_to(kFailureTime + 0.05);
    EXPECT_EQ(agent.get_component<Animator>()->get_bool("Die"), c.scene_plays);
    EXPECT_EQ(runner.get_component<Animator>()->get_bool("Run"), c.scene_plays);
    EXPECT_EQ(first.active_self(), c.scene_plays);
  }
}

// The missing setting is in place before the first frame. Running 5 s past the usual limit shows
// that no failure follows, and a single logged error over some thousand frames shows that the
// complaint is not repeated each frame.
TEST(Level2FailDueToLostTargetTest, AWatcherWithoutTargetOrTimeSaysSoAndNeverFails) {
  struct Case {
    const char* what;
    bool target;
    float time;
  };
  for (Case c : {Case{"no target", false, kFailureTime}, Case{"no time", true, 0}}) {
    SCOPED_TRACE(c.what);
    LostTargetScene t;
    t.mission(10);
    auto& w = t.watcher(t.person("Target"));
    if (!c.target) w.Target = nullptr;
    w.FailureTime = c.time;
    t.run_to(kFailureTime + 5);
    EXPECT_FALSE(t.failing());
    // ASSERT leaves the test on a mismatch, so the next line does not index an empty list.
    ASSERT_EQ(t.errors_.size(), 1u);
    EXPECT_NE(t.errors_[0].find("\"Lost Target\""), std::string::npos) << t.errors_[0];
  }
}

}  // namespace
}  // namespace game::testing
