// The target who gets into his car: the door opens, he gets in and the car's path starts; 3 s later
// the door closes and the mission is lost if he lives, with the panel 3 s after that. A target
// killed in between, or a mission already decided, loses nothing; a second call reports once.
#include "engine/core/App.h"
#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"
#include "game/characters/watchers/Level12FailDueToLostTarget.h"
#include "tests/game/characters/watchers/WatcherScene.h"

namespace game::testing {
namespace {

using namespace eng;

// Plays out the target's escape by car and checks when the mission counts as lost. The constructor
// wires a door with a switched-off tween, a hidden car path and a living target to the watcher,
// and runs the scene briefly. A test then calls MyFun12(), moves the clock and reads door, path,
// failure state and panel. One delay leads to the closing door and the verdict, a second one from
// there to the panel, so the times checked are sums of the two.
struct CarScene : WatcherScene {
  CarScene() {
    mission(11);
    door = &app_.create_object("Door");
    tween = &door->add_component<RotationTween>();
    tween->to = {0, 90, 0};
    tween->duration = 1;
    // Off until the watcher needs it; otherwise the door would swing open by itself during the
    // first half second.
    tween->set_enabled(false);
    path = &hidden("Car Path");
    target = &person("Steve");
    watcher = &app_.create_object("Car Watcher").add_component<Level12FailDueToLostTarget>();
    watcher->Door = door;
    watcher->CarPath = path;
    watcher->Target = target;
    run_to(0.5);
  }
  float door_angle() const { return door->local_euler_angles().y; }

  GameObject* door = nullptr;
  RotationTween* tween = nullptr;
  GameObject* path = nullptr;
  GameObject* target = nullptr;
  Level12FailDueToLostTarget* watcher = nullptr;
};

TEST(Level12FailDueToLostTargetTest, HeGetsInTheDoorClosesAndTheMissionIsLost) {
  CarScene s;
  double t0 = s.app_.clock().time;
  s.watcher->MyFun12();
  EXPECT_TRUE(s.target->get_component<Animator>()->get_bool("Entering Car"));
  EXPECT_TRUE(s.path->active_self());
  // The opening takes 1 s, so at 1.5 s the door stands fully open and the closing has not begun.
  s.run_to(t0 + 1.5);
  EXPECT_NEAR(s.door_angle(), 90, 0.5);
  EXPECT_FALSE(s.failing());
  s.run_to(t0 + Level12FailDueToLostTarget::kDoorCloseDelay + 0.05);
  EXPECT_TRUE(s.failing());
  EXPECT_TRUE(s.tween->is_playing());
  // The door closes by the same tween running backward, so no second one is needed.
  EXPECT_FALSE(s.tween->playing_forward());
  s.run_to(t0 + Level12FailDueToLostTarget::kDoorCloseDelay + GameStat::kFailFun2Delay - 0.05);
  EXPECT_FALSE(s.panel_up());
  // The closing started almost one panel delay ago and takes 1 s, so the door is shut before the
  // panel comes up.
  EXPECT_NEAR(s.door_angle(), 0, 0.5);
  s.run_to(t0 + Level12FailDueToLostTarget::kDoorCloseDelay + GameStat::kFailFun2Delay + 0.05);
  EXPECT_TRUE(s.panel_up());
  // The text tells the player that he has lost his target.
  EXPECT_EQ(s.reason(), "你丢失了你的目标");
  EXPECT_TRUE(s.errors_.empty());
}

TEST(Level12FailDueToLostTargetTest, NothingIsLostWhenHeDiesOrTheMissionIsDecidedBeforeTheDoorCloses) {
  struct Case {
    const char* what;
    // A plain function pointer is enough because the lambdas capture nothing; each gets its scene
    // as an argument.
    void (*meanwhile)(CarScene&);
  };
  const Case cases[] = {
      {"killed before the door closes", [](CarScene& s) { s.app_.destroy(*s.target); }},
      {"a decisive shot is on its way", [](CarScene& s) { s.gun().Var1 = 1; }},
      {"the mission is won", [](CarScene& s) { s.stat_->a = 1; }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    CarScene s;
    s.watcher->MyFun12();
    // One second in, he is already getting in but the verdict at the door's closing is still to
    // come, so the change falls between the two.
    s.run_for(1);
    c.meanwhile(s);
    s.run_for(Level12FailDueToLostTarget::kDoorCloseDelay + GameStat::kFailFun2Delay + 1);
    EXPECT_FALSE(s.failing());
    // The counter is read as well as the failure state, so a failure reported and then hidden
    // would also be noticed.
    EXPECT_EQ(s.stat_->counter, 0);
    // The door closes in all three cases; only the loss of the mission depends on the target and
    // the state of play.
    EXPECT_NEAR(s.door_angle(), 0, 0.5);
  }
}

TEST(Level12FailDueToLostTargetTest, ATargetAlreadyDeadDoesNotGetInAndASecondCallReportsOnce) {
  {
    CarScene s;
    s.app_.destroy(*s.target);
    // Gives the destruction a few frames to finish, so the watcher meets a target that is already
    // gone.
    s.run_for(0.1);
    s.watcher->MyFun12();
    EXPECT_FALSE(s.path->active_self());
    EXPECT_FALSE(s.tween->enabled());
    // No closing is left pending either, so nothing can report a loss later.
    EXPECT_FALSE(s.watcher->is_invoking("Do12"));
  }
  {
    CarScene s;
    s.watcher->MyFun12();
    s.run_for(0.5);
    // Comes while the first call's delay is still running. The wait below outlasts both delays
    // counted from this second call, so a second report would have shown in the counter.
    s.watcher->MyFun12();
    s.run_for(Level12FailDueToLostTarget::kDoorCloseDelay + GameStat::kFailFun2Delay + 1);
    EXPECT_TRUE(s.panel_up());
    EXPECT_EQ(s.stat_->counter, 1);
  }
}

}  // namespace
}  // namespace game::testing
