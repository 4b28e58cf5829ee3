// A fleeing robber touching a "Fail Cube": everyone stops 4 s later and the mission is lost, once.
// A group member already hit leaves the mission open; a failed or otherwise decided mission does not
// fail again.
#include "engine/core/App.h"
#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"
#include "game/characters/watchers/LevelFailOnCubeTouch.h"
#include "tests/game/characters/watchers/WatcherScene.h"

namespace game::testing {
namespace {

using namespace eng;

struct RobberScene : WatcherScene {
  RobberScene() {
    mission(12);
    robber = &person("Robber 1");
    bystander = &person("Robber 2");
    watcher = &robber->add_component<LevelFailOnCubeTouch>();
    robber->add_component<BoxCollider>();
    run_for(0.1);
  }
  Collider& volume(const char* name) {
    GameObject& v = app_.create_object(name);
    auto& box = v.add_component<BoxCollider>();
    box.is_trigger = true;
    return box;
  }
  bool stopped(GameObject& p) const { return p.get_component<NavAgent>()->speed == 0; }

  GameObject* robber = nullptr;
  GameObject* bystander = nullptr;
  LevelFailOnCubeTouch* watcher = nullptr;
};

TEST(LevelFailOnCubeTouchTest, WhoOrWhatDecidesTheEscape) {
  struct Case {
    const char* what;
    const char* volume;
    int var1;
    bool already_failed;
    bool loses;
  };
  for (Case c : {Case{"escape", "Fail Cube", 0, false, true},
                 Case{"escape after a group member was hit", "Fail Cube", 5, false, true},
                 Case{"another volume", "Stop Point", 0, false, false},
                 Case{"the shot already failed it", "Fail Cube", 2, true, false},
                 Case{"the bullet camera has the kill", "Fail Cube", 1, false, false}}) {
    SCOPED_TRACE(c.what);
    RobberScene s;
    s.gun().Var1 = c.var1;
    if (c.already_failed) s.stat_->FailFun();
    int counter_before = c.already_failed ? 1 : 0;
    s.watcher->on_trigger_enter(s.volume(c.volume));
    EXPECT_EQ(s.stat_->is_invoking("MyFun4"), c.loses);
    s.run_for(Behaviour_AI::kHaltDelay - 0.1);
    EXPECT_FALSE(s.stopped(*s.bystander));
    s.run_for(0.2);
    // FailFun also stops everyone, so only the escape's own halt is told apart.
    if (!c.already_failed) {
      EXPECT_EQ(s.stopped(*s.bystander), c.loses);
    }
    s.run_for(GameStat::kFailFun2Delay);
    EXPECT_EQ(s.stat_->counter, counter_before + (c.loses ? 1 : 0));
    if (c.loses) {
      EXPECT_EQ(s.reason(), "你丢失了你的目标");
    }
  }
}

TEST(LevelFailOnCubeTouchTest, TwoRobbersEscapingReportOnce) {
  RobberScene s;
  auto& second = s.bystander->add_component<LevelFailOnCubeTouch>();
  s.watcher->on_trigger_enter(s.volume("Fail Cube"));
  s.run_for(0.5);
  second.on_trigger_enter(s.volume("Fail Cube"));
  s.run_for(GameStat::kFailFun2Delay + 1);
  EXPECT_EQ(s.stat_->counter, 1);
}

}  // namespace
}  // namespace game::testing
