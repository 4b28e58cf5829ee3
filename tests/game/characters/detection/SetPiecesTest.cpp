// The small set pieces of the scenery: the run start, the spinning marker, the pulsing lamp, the
// self-removing object and the breakable piece.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/EngineClasses.h"
#include "engine/anim/Animator.h"
#include "engine/core/App.h"
#include "engine/core/AppOptions.h"
#include "engine/physics/Physics.h"
#include "engine/render/Light.h"
#include "engine/scene/GameObject.h"
#include "game/GameClasses.h"
#include "game/characters/detection/DestroyObject.h"
#include "game/characters/detection/Destroyer.h"
#include "game/characters/detection/LightBehaviorAuto.h"
#include "game/characters/detection/PlayParkourAnimation.h"
#include "game/characters/detection/checkpoint_rotation.h"

namespace game {
namespace {

using namespace eng;

// Runs each set piece in an App with the engine and detection classes registered and the build
// list switched off, so a scene holds just what its test creates. Tests add objects and set
// component fields, let run_for step the game at 60 frames a second, then read the result off the
// objects. Destruct and the light curve are called directly, with no frames between.
class SetPiecesTest : public ::testing::Test {
 protected:
  SetPiecesTest() {
    auto reg = std::make_shared<ClassRegistry>();
    register_engine_classes(*reg);
    register_detection_classes(*reg);
    AppOptions o;
    o.classes = reg;
    o.load_build_list = false;
    app_ = std::make_unique<App>(o);
  }
  void run_for(double seconds) {
    // The end is measured on the game clock. The small tolerance keeps rounding in the summed 1/60
    // steps from adding one frame too many.
    double end = app_->clock().time + seconds;
    while (app_->clock().time < end - 1e-9) app_->step(1.0 / 60);
  }
  std::unique_ptr<App> app_;
};

TEST_F(SetPiecesTest, TheRunMarkStartsTheRunAndTurnsHimUnlessTheCursorDoes) {
  struct Case {
    const char* mark;
    bool by_cursor, runs, turned;
  };
  float x = 0;
  for (Case k :
       {Case{"Run", false, true, true}, Case{"Run", true, true, false}, Case{"Walk", false, false, false}}) {
    SCOPED_TRACE(std::string(k.mark) + (k.by_cursor ? " by cursor" : ""));
    // Runners and marks of earlier cases stay in the same App, so each case moves 10 units along x
    // to keep clear of them.
    x += 10;
    GameObject& man = app_->create_object("Runner");
    man.set_position({x, 0, 0});
    Animator& anim = man.add_component<Animator>();
    man.add_component<SphereCollider>().is_trigger = true;
    man.add_component<PlayParkourAnimation>().rotate_object_bycursor = k.by_cursor;
    GameObject& mark = app_->create_object(k.mark);
    // The mark starts 3 units off and is put on the runner only after some frames, so the contact
    // begins in a running scene.
    mark.set_position({x + 3, 0, 0});
    mark.add_component<SphereCollider>();
    run_for(0.1);
    mark.set_position({x, 0, 0});
    run_for(0.1);
    EXPECT_EQ(anim.get_bool("Run"), k.runs);
    // A turned runner faces -x; one left alone keeps an x part of 0.
    EXPECT_NEAR(man.forward().x, k.turned ? -1.0f : 0.0f, 1e-3f);
  }
}

TEST_F(SetPiecesTest, TheMarkerTurnsTwentyDegreesASecondAboutItsOwnZ) {
  GameObject& marker = app_->create_object("Checkpoint");
  marker.add_component<checkpoint_rotation>();
  // 1.5 s at 20 degrees a second gives 30 degrees, so up becomes (-sin 30, cos 30), or (-0.5,
  // 0.866).
  run_for(1.5);
  Vec3 up = marker.up();
  // 30 degrees about z tips the up axis towards -x.
  EXPECT_NEAR(up.x, -0.5f, 0.01f);
  EXPECT_NEAR(up.y, 0.866f, 0.01f);
}

TEST(LightCurve, StraightBetweenKeysAndHeldBeyondThem) {
  // At 0.25 the value is halfway from 2 to 6, so 4. Times -1 and 3 take the end keys' value, 2.
  const std::vector<Vec2> curve{{0, 2}, {0.5f, 6}, {1, 2}};
  struct Case {
    float t, value;
  };
  for (Case k :
       {Case{-1, 2}, Case{0, 2}, Case{0.25f, 4}, Case{0.5f, 6}, Case{0.75f, 4}, Case{1, 2}, Case{3, 2}})
    EXPECT_FLOAT_EQ(LightBehaviorAuto::evaluate(curve, k.t), k.value) << k.t;
  // A curve without keys gives 0.
  EXPECT_FLOAT_EQ(LightBehaviorAuto::evaluate({}, 0.5f), 0);
}

TEST_F(SetPiecesTest, TheLampFollowsItsCurveEveryPeriod) {
  GameObject& lamp = app_->create_object("Lamp");
  Light& light = lamp.add_component<Light>();
  auto& pulse = lamp.add_component<LightBehaviorAuto>();
  pulse.LightCurve = {{0, 0}, {1, 8}};
  // GraphScaleX is the period in seconds and GraphScaleY divides the curve's value.
  pulse.GraphScaleX = 2;
  pulse.GraphScaleY = 4;
  run_for(1.0);
  EXPECT_NEAR(light.intensity, 1.0f, 0.02f) << "half the period: 4 on the curve, over 4";
  run_for(0.9);
  // 1.9 s is 0.95 of the period: 7.6 on the curve, over 4, gives 1.9.
  EXPECT_NEAR(light.intensity, 1.9f, 0.02f);
  run_for(0.6);
  EXPECT_LT(light.intensity, 0.5f) << "a new period has begun";
}

TEST_F(SetPiecesTest, AnObjectRemovesItselfAfterItsTime) {
  GameObject& smoke = app_->create_object("Smoke");
  smoke.add_component<DestroyObject>().Time = 2;
  // The checks at 1.9 s and 2.1 s bracket the 2 s lifetime.
  run_for(1.9);
  EXPECT_NE(app_->find("Smoke"), nullptr);
  run_for(0.2);
  EXPECT_EQ(app_->find("Smoke"), nullptr);
}

TEST_F(SetPiecesTest, DestructTakesAwayBothParts) {
  GameObject& crate = app_->create_object("Crate");
  auto& d = crate.add_component<Destroyer>();
  d.main = &app_->create_object("Whole");
  d.second = &app_->create_object("Shadow");
  d.Destruct();
  // The parts are switched off, not destroyed, so both pointers can still be read here.
  EXPECT_FALSE(d.main->active_self());
  EXPECT_FALSE(d.second->active_self());
  d.second = nullptr;
  d.Destruct();  // a part that is not there is skipped
  EXPECT_TRUE(crate.active_self());
}

}  // namespace
}  // namespace game
