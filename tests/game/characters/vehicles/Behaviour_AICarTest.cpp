// Cars driven by the behaviour component round their waypoint circuit on the navigation agent: they
// reach each point in turn, stop and start on the mission's vehicle orders, freeze for the bullet
// camera, and after the briefing's freeze drive on to the point they were heading for.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "engine/EngineClasses.h"
#include "engine/anim/Animator.h"
#include "engine/core/App.h"
#include "engine/core/Reflect.h"
#include "engine/nav/NavAgent.h"
#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"
#include "game/GameClasses.h"
#include "game/characters/Behaviour_AI.h"
#include "game/rules/mission_initial_work.h"
#include "tests/FrameTimes.h"
#include "tests/TestOptions.h"

using namespace eng;
using game::Behaviour_AI;
using game::mission_initial_work;

namespace {

class Behaviour_AICarTest : public ::testing::Test {
 protected:
  Behaviour_AICarTest() : app_(options()) {
    app_.log().set_sink([this](LogLevel level, std::string_view line) {
      if (level >= LogLevel::Warning) warnings_.emplace_back(line);
    });
    rules_ = &app_.create_object("Level_17(Clone)").add_component<mission_initial_work>();
    // A block of 40 by 40: the circuit's corners.
    const Vec3 corners[4] = {{0, 0, 40}, {40, 0, 40}, {40, 0, 0}, {0, 0, 0}};
    for (int i = 0; i < 4; ++i) {
      GameObject& p = app_.create_object("Lane " + std::to_string(i + 1));
      p.set_position(corners[i]);
      corners_.push_back(&p);
    }
  }

  static AppOptions options() {
    return testing_support::options_with({&eng::register_nav_classes, &eng::register_anim_classes,
                                          &game::register_characters_classes, &game::register_rules_classes});
  }

  // A car as the shared car template has it, placed at the last corner; `vehicle` makes it one of
  // the mission's hostile vehicles, which the vehicle orders reach.
  Behaviour_AI& make_car(bool vehicle) {
    app_.begin_build();
    car_ = &app_.create_object("Real Car");
    agent_ = &car_->add_component<NavAgent>();
    agent_->acceleration = 0;  // speeds show at once
    agent_->auto_braking = false;
    Behaviour_AI& ai = car_->add_component<Behaviour_AI>();
    ai.car_drive = true;
    ai.it_is_vehicle = vehicle;
    for (GameObject* p : corners_) ai.points.emplace_back(p);
    app_.end_build();
    app_.awaken(*car_);
    rules_->humans.emplace_back(car_);
    if (vehicle) rules_->enemy_vehicle.emplace_back(car_);
    return ai;
  }

  // The corner the car is driving to now.
  int heading_for() const {
    for (size_t i = 0; i < corners_.size(); ++i)
      if (agent_->has_path() && flat_distance(agent_->destination(), corners_[i]->position()) < 1e-3f)
        return static_cast<int>(i);
    return -1;
  }
  static float flat_distance(Vec3 a, Vec3 b) { return std::hypot(a.x - b.x, a.z - b.z); }

  // Runs until the car has set off for `n` more corners; returns them in order.
  std::vector<int> legs(size_t n, int max_frames = 5000) {
    std::vector<int> seen;
    int last = heading_for();
    for (int f = 0; f < max_frames && seen.size() < n; ++f) {
      app_.step(kFixedStepFrame);
      int now = heading_for();
      if (now != -1 && now != last) seen.push_back(now);
      if (now != -1) last = now;
    }
    return seen;
  }

  float distance_in(double seconds) {
    Vec3 from = car_->position();
    for (double t = 0; t < seconds - 1e-9; t += kFixedStepFrame) app_.step(kFixedStepFrame);
    return flat_distance(from, car_->position());
  }

  App app_;
  std::vector<std::string> warnings_;
  mission_initial_work* rules_ = nullptr;
  std::vector<GameObject*> corners_;
  GameObject* car_ = nullptr;
  NavAgent* agent_ = nullptr;
};

TEST_F(Behaviour_AICarTest, ADrivenCarGoesRoundItsCircuitForeverAtTwelve) {
  make_car(false);
  app_.step(kFixedStepFrame);
  EXPECT_EQ(heading_for(), 0);
  EXPECT_EQ(legs(6), (std::vector<int>{1, 2, 3, 0, 1, 2}));
  // Each corner is passed within the half unit that counts as arriving.
  EXPECT_NEAR(distance_in(1), 12, 0.05f);
  EXPECT_TRUE(warnings_.empty());
}

TEST_F(Behaviour_AICarTest, TheVehicleOrdersStopTheCarWhereItIsAndStartItAgainAtNine) {
  Behaviour_AI& ai = make_car(true);
  EXPECT_NEAR(distance_in(1), 9, 0.05f);
  rules_->halt_car_fun();
  EXPECT_NEAR(distance_in(3), 0, 1e-4f);
  const int stopped_for = heading_for();
  rules_->halt_not_car_fun();
  EXPECT_NEAR(distance_in(1), 9, 0.05f);
  EXPECT_EQ(heading_for(), stopped_for);
  // It carries on round the circuit from there.
  std::vector<int> next = legs(2);
  EXPECT_EQ(next, (std::vector<int>{(stopped_for + 1) % 4, (stopped_for + 2) % 4}));
  EXPECT_TRUE(ai.it_is_vehicle && ai.car_drive);
}

TEST_F(Behaviour_AICarTest, ACarThatIsNotAHostileVehicleIgnoresTheVehicleOrders) {
  make_car(false);
  app_.step(kFixedStepFrame);
  rules_->halt_car_fun();
  EXPECT_NEAR(distance_in(1), 12, 0.05f);
}

TEST_F(Behaviour_AICarTest, FrozenForTheBulletCameraTheCarStops) {
  Behaviour_AI& ai = make_car(true);
  distance_in(0.5);
  ai.wait_for_bullet_fun();
  EXPECT_NEAR(distance_in(2), 0, 1e-4f);
}

// The briefing switches every character's agent off and on again; the car must not cut across the
// block to the corner after the one it was driving to.
TEST_F(Behaviour_AICarTest, AfterTheBriefingsFreezeTheCarDrivesOnToTheCornerItWasHeadingFor) {
  make_car(false);
  distance_in(1.5);
  const int before = heading_for();
  ASSERT_EQ(before, 0);
  rules_->disableNewGameObject();
  EXPECT_NEAR(distance_in(2), 0, 1e-4f);
  rules_->enableNewGameObject();
  app_.step(kFixedStepFrame);
  app_.step(kFixedStepFrame);
  EXPECT_EQ(heading_for(), before);
  EXPECT_EQ(legs(4), (std::vector<int>{1, 2, 3, 0}));
}

TEST_F(Behaviour_AICarTest, AFreezeThatCatchesTheCarWithinHalfAUnitOfItsCornerSendsItOnToTheNext) {
  make_car(false);
  // Frozen as it comes within half a unit of the first corner, before it has set off for the next.
  for (int f = 0; f < 1000 && !(heading_for() == 0 && agent_->remaining_distance() < 0.5f); ++f)
    app_.step(kFixedStepFrame);
  ASSERT_LT(flat_distance(car_->position(), corners_[0]->position()), 0.5f);
  rules_->disableNewGameObject();
  app_.step(kFixedStepFrame);
  rules_->enableNewGameObject();
  EXPECT_EQ(legs(2), (std::vector<int>{1, 2}));
}

}  // namespace
