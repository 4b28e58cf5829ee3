// Tweens as the missions use them: a door that swings open when its tween is switched on and
// closes when played in reverse, a muzzle flash that replays each time it is switched on, all on
// the game clock.
#include <gtest/gtest.h>

#include "engine/EngineClasses.h"
#include "engine/core/App.h"
#include "engine/core/AppOptions.h"
#include "engine/core/Reflect.h"
#include "engine/scene/GameObject.h"
#include "engine/tween/RotationTween.h"
#include "engine/tween/ScaleTween.h"

using namespace eng;

namespace {

// Plays rotation and scale tweens inside an app stepped in fixed 0.1 s frames and checks angle,
// factor and on/off state along the way. Each test builds its own TweenScene, takes a switched-off
// tween that turns 0 to 90 degrees in one second, starts it, and lets run() advance the clock.
// Finished counts the calls that reach it by name, so it has to be in the registry the app is
// given.
struct Finished : Component {
  int count = 0;
  void Done() { ++count; }
  static void describe(ClassBuilder<Finished>& c) { c.op("Done", &Finished::Done); }
};

struct TweenScene {
  std::shared_ptr<ClassRegistry> reg = std::make_shared<ClassRegistry>();
  std::unique_ptr<App> app;
  TweenScene() {
    register_tween_classes(*reg);
    reg->add<Finished>("Finished");
    AppOptions o;
    o.classes = reg;
    o.load_build_list = false;
    app = std::make_unique<App>(o);
  }
  // Steps `seconds` of game time in frames of 0.1 s.
  void run(double seconds) {
    // Rounding keeps a product that lands just under a whole number from losing a frame to
    // truncation.
    for (int i = 0, n = static_cast<int>(std::lround(seconds * 10)); i < n; ++i) app->step(0.1);
  }
  RotationTween& door() {
    GameObject& g = app->create_object("Door");
    auto& t = g.add_component<RotationTween>();
    // Switched off before the first frame, so that nothing plays until a test starts it.
    t.set_enabled(false);
    t.to = {0, 90, 0};
    t.duration = 1;
    return t;
  }
};

float yaw(const Component& c) { return c.game_object().local_euler_angles().y; }

TEST(Tween, EnablingPlaysForwardOnceThenSwitchesOff) {
  TweenScene s;
  RotationTween& t = s.door();
  auto& finished = t.game_object().add_component<Finished>();
  // Targets and calls pair up by index: the call names a component class and an operation to run
  // on the object at the same place.
  t.on_finished_targets = {&t.game_object()};
  t.on_finished_calls = {"Finished.Done"};
  int callbacks = 0;
  t.on_finished.push_back([&] { ++callbacks; });
  s.run(0.5);
  EXPECT_NEAR(yaw(t), 0, 1e-3);  // still off
  t.set_enabled(true);
  EXPECT_TRUE(t.is_playing());
  s.run(0.5);
  EXPECT_NEAR(yaw(t), 45, 1e-2);
  // 1.2 s in total, so two frames run past the end; the angle has to stop at 90 and the finish be
  // reported once.
  s.run(0.7);
  EXPECT_NEAR(yaw(t), 90, 1e-2);
  EXPECT_FALSE(t.is_playing());
  EXPECT_FALSE(t.enabled());
  EXPECT_EQ(finished.count, 1);
  EXPECT_EQ(callbacks, 1);
}

TEST(Tween, EnableThenReverseClosesTheOpenedDoor) {
  TweenScene s;
  RotationTween& t = s.door();
  t.play_forward();
  s.run(1.2);
  ASSERT_NEAR(yaw(t), 90, 1e-2);
  // Switching on alone would replay from the closed end. Reversing before the next frame keeps the
  // door open, so 0.5 s later it has come back from 90 to 45.
  t.set_enabled(true);
  t.play_reverse();
  s.run(0.5);
  EXPECT_NEAR(yaw(t), 45, 1e-2);
  s.run(0.7);
  EXPECT_NEAR(yaw(t), 0, 1e-2);
  EXPECT_FALSE(t.is_playing());
  EXPECT_FALSE(t.playing_forward());
}

TEST(Tween, TurningRoundMidWayGoesBackFromThere) {
  TweenScene s;
  RotationTween& t = s.door();
  t.play_forward();
  s.run(0.3);
  t.play_reverse();
  s.run(0.2);
  EXPECT_NEAR(t.factor(), 0.1f, 1e-4);
  // Only 0.1 is left to go, so the second frame would overshoot; the factor stops at exactly 0.
  s.run(0.2);
  EXPECT_EQ(t.factor(), 0);
  EXPECT_FALSE(t.enabled());
}

TEST(Tween, SwitchingAFinishedFlashOnAgainReplaysIt) {
  TweenScene s;
  GameObject& muzzle = s.app->create_object("BlackMuzzle");
  auto& t = muzzle.add_component<ScaleTween>();
  t.set_enabled(false);
  t.from = {0, 0, 0};
  t.to = {2, 2, 2};
  t.duration = 0.2f;
  // The second pass starts with the scale at 2, so reading 1 after 0.1 s proves that the tween
  // rewound.
  for (int flash = 0; flash < 2; ++flash) {
    SCOPED_TRACE(flash);
    t.set_enabled(true);
    s.run(0.1);
    EXPECT_NEAR(muzzle.local_scale().x, 1, 1e-4);
    s.run(0.2);
    EXPECT_NEAR(muzzle.local_scale().x, 2, 1e-4);
    EXPECT_FALSE(t.enabled());
  }
}

TEST(Tween, DelayWaitsOnTheGameClock) {
  TweenScene s;
  RotationTween& t = s.door();
  t.delay = 0.5f;
  t.play_forward();
  s.run(0.5);
  EXPECT_NEAR(yaw(t), 0, 1e-3);
  // The first five frames used up the delay; 0.2 s of play gives 0.2 * 90 = 18 degrees.
  s.run(0.2);
  EXPECT_NEAR(yaw(t), 18, 1e-2);
  // A stopped clock holds it.
  s.app->clock().time_scale = 0;
  s.run(1);
  EXPECT_NEAR(yaw(t), 18, 1e-2);
}

TEST(Tween, LoopAndPingPongKeepGoing) {
  struct Row {
    TweenStyle style;
    double after;
    float factor;
    bool forward;
  };
  // Loop keeps the fraction of the elapsed time, so 2.5 gives 0.5. PingPong turns at each end: 1.2
  // is one second up and 0.2 back, hence 0.8 and not forward.
  const Row rows[] = {
      {TweenStyle::Loop, 0.3, 0.3f, true},      {TweenStyle::Loop, 1.2, 0.2f, true},
      {TweenStyle::Loop, 2.5, 0.5f, true},      {TweenStyle::PingPong, 0.3, 0.3f, true},
      {TweenStyle::PingPong, 1.2, 0.8f, false}, {TweenStyle::PingPong, 2.4, 0.4f, true},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(r.after);
    TweenScene s;
    RotationTween& t = s.door();
    t.style = r.style;
    t.play_forward();
    s.run(r.after);
    EXPECT_NEAR(t.factor(), r.factor, 1e-3);
    EXPECT_EQ(t.playing_forward(), r.forward);
    EXPECT_TRUE(t.is_playing());
  }
}

TEST(Tween, OperationsByName) {
  TweenScene s;
  RotationTween& t = s.door();
  const ClassInfo* cls = s.reg->find("RotationTween");
  ASSERT_NE(cls, nullptr);
  cls->op("play_forward")->call(t, {});
  // One frame more than the duration, so rounding in the summed 0.1 steps can't leave the door
  // short.
  s.run(1.1);
  EXPECT_NEAR(yaw(t), 90, 1e-2);
  cls->op("play_reverse")->call(t, {});
  s.run(1.1);
  EXPECT_NEAR(yaw(t), 0, 1e-2);
}

}  // namespace
