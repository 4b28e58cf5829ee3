// The getaway car reaching the exit volume loses the mission once; anything else entering, or the
// car arriving after the mission was decided, loses nothing.
#include "engine/core/App.h"
#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"
#include "game/characters/watchers/Level17Fail.h"
#include "tests/game/characters/watchers/WatcherScene.h"

namespace game::testing {
namespace {

using namespace eng;

struct ExitScene : WatcherScene {
  ExitScene() {
    mission(16);
    GameObject& exit = app_.create_object("Exit");
    exit.set_position({0, 0, 20});
    auto& box = exit.add_component<BoxCollider>();
    box.is_trigger = true;
    box.size = {10, 4, 4};
    watcher = &exit.add_component<Level17Fail>();
  }
  // A collider driven along the road by script, one unit a frame, through the exit.
  GameObject& drive(const char* name) {
    GameObject& car = app_.create_object(name);
    car.add_component<BoxCollider>().size = {2, 1.5f, 4};
    for (int i = 0; i < 40; ++i) {
      car.set_position({0, 0, static_cast<float>(i)});
      app_.step(kFrame);
    }
    return car;
  }
  Level17Fail* watcher = nullptr;
};

TEST(Level17FailTest, TheRealCarReachingTheExitLosesTheMissionOnce) {
  ExitScene s;
  s.run_for(0.1);
  EXPECT_TRUE(s.watcher->flag);
  s.drive("Real Car");
  EXPECT_FALSE(s.watcher->flag);
  EXPECT_TRUE(s.failing());
  s.drive("Real Car");
  s.run_for(GameStat::kFailFun2Delay + 0.5);
  EXPECT_TRUE(s.panel_up());
  EXPECT_EQ(s.reason(), "你丢失了你的目标");
  EXPECT_EQ(s.stat_->counter, 1);
}

TEST(Level17FailTest, OtherTrafficAndADecidedMissionLoseNothing) {
  struct Case {
    const char* what;
    const char* car;
    int var1;
    bool flag_after;
  };
  for (Case c :
       {Case{"another car", "Police Car", 0, true}, Case{"won by the bullet camera", "Real Car", 1, false},
        Case{"failed by a shot", "Real Car", 2, false}}) {
    SCOPED_TRACE(c.what);
    ExitScene s;
    s.run_for(0.1);
    s.gun().Var1 = c.var1;
    bool failing_before = s.failing();
    s.drive(c.car);
    EXPECT_EQ(s.watcher->flag, c.flag_after);
    EXPECT_EQ(s.failing(), failing_before);
    EXPECT_FALSE(s.stat_->is_invoking("MyFun4"));
  }
}

}  // namespace
}  // namespace game::testing
