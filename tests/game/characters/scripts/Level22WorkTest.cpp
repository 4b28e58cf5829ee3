// The gangster's car of mission 22: its timetable (arrive, halt, step out, walk, drive on), what a
// decisive shot cuts short, and the level triggers' way in through the static instance.
#include "engine/core/App.h"
#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"
#include "game/characters/scripts/Level22Work.h"
#include "tests/game/characters/scripts/ScriptScene.h"

namespace game::testing {
namespace {

class Level22WorkTest : public ScriptScene {
 protected:
  static constexpr float kCar = 3;
  static constexpr float kTarget = 1;
  Level22Work& script() {
    car_ = person("car");
    car_.ai->it_is_vehicle = true;
    car_.agent->speed = Behaviour_AI::kVehicleSpeed;
    rules->enemy_vehicle.emplace_back(car_.obj);
    car_.obj->set_active(false);
    target_ = person("gangster");
    target_.obj->set_active(false);
    auto& s = app().create_object("script").add_component<Level22Work>();
    s.TargetCar = car_.obj;
    s.RealTarget = target_.obj;
    s.TimeToEnableCar = kCar;
    s.TimeToEnableTarget = kTarget;
    return s;
  }
  Person car_, target_;
};

TEST_F(Level22WorkTest, TheCarArrivesHaltsLetsHimOutAndDrivesOn) {
  Level22Work& s = script();
  struct Beat {
    double t;
    bool car_shown;
    float car_speed;
    bool target_out;
    bool walking;
  };
  const float go = Behaviour_AI::kVehicleSpeed;
  // Arrives at 3, halts 3 s later (after TimeToEnableTarget and 2 s), he is out 1 s after the halt,
  // walks 1 s after that, and the car drives on 2 s later.
  for (Beat b : {Beat{2.9, false, go, false, false}, Beat{3.1, true, go, false, false},
                 Beat{6.1, true, 0, false, false}, Beat{7.1, true, 0, true, false},
                 Beat{8.1, true, 0, true, true}, Beat{10.1, true, go, true, true}}) {
    run_until(b.t);
    SCOPED_TRACE(b.t);
    EXPECT_EQ(car_.obj->active_self(), b.car_shown);
    EXPECT_FLOAT_EQ(car_.agent->speed, b.car_speed);
    EXPECT_EQ(target_.obj->active_self(), b.target_out);
    EXPECT_EQ(s.target_on_ground, b.target_out);
    EXPECT_EQ(target_.ai->walk, b.walking);
    EXPECT_EQ(target_.anim->get_bool("Walk"), b.walking);
  }
}

TEST_F(Level22WorkTest, ADecisiveShotBeforeTheCarComesMeansItNeverComes) {
  Level22Work& s = script();
  run_until(2);
  gun().Var1 = 1;
  run_until(12);
  EXPECT_FALSE(car_.obj->active_self());
  EXPECT_FALSE(s.target_on_ground);
}

// Stepping out has no check of its own; walking off and driving on do.
TEST_F(Level22WorkTest, ADecisiveShotDuringTheHaltLeavesHimStandingAndTheCarStill) {
  Level22Work& s = script();
  run_until(6.5);
  gun().Var1 = 4;
  run_until(12);
  EXPECT_TRUE(s.target_on_ground);
  EXPECT_FALSE(target_.ai->walk);
  EXPECT_FLOAT_EQ(car_.agent->speed, 0);
}

TEST_F(Level22WorkTest, TheLevelTriggersFindItThroughItsStaticInstance) {
  Level22Work& s = script();
  step();
  EXPECT_EQ(Level22Work::instance(app()), &s);
}

}  // namespace
}  // namespace game::testing
