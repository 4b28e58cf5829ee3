// The sack carrier: the pile loses a sack on each of his first three arrivals there, the car gains
// one on each of his first three arrivals at it, and on the fourth he gets in and the car drives
// off at 10 units a second with its wheels spinning.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "engine/anim/Animator.h"
#include "engine/core/App.h"
#include "engine/core/Math.h"
#include "engine/physics/Physics.h"
#include "engine/scene/GameObject.h"
#include "game/characters/scripts1/level_14.h"
#include "game/characters/scripts1/level_14_1.h"
#include "tests/game/characters/watchers1/FirstGenerationScene.h"

namespace game::testing {
namespace {

using namespace eng;

struct SackScene : FirstGenerationScene {
  SackScene() {
    carrier = &person("carrier");
    carrier->set_euler_angles({0, 90, 0});
    sack = &make("carried sack", nullptr, false);
    GameObject& pile_volume = volume("Pile");
    pile_volume.set_position({-100, 0, 0});
    pile = &pile_volume.add_component<level_14_1>();
    pile->Civilian = carrier;
    pile->Sack = sack;
    pile->Sacks = items("pile sack", 3);
    car_obj = &make("car");
    car_obj->add_component<Rigidbody>().is_kinematic = true;
    car_obj->set_euler_angles({0, 90, 0});
    at_car = &volume("Car Door").add_component<level_14>();
    at_car->anim = carrier->get_component<Animator>();
    at_car->Civilian = carrier;
    at_car->car_civilian = &make("seated carrier", nullptr, false);
    at_car->Sack = sack;
    at_car->sacks = items("car sack", 3);
    for (auto& s : at_car->sacks) s->set_active(false);
    at_car->car = car_obj;
    at_car->FL = &make("FL", car_obj);
    at_car->FR = &make("FR", car_obj);
    at_car->RL = &make("RL", car_obj);
    at_car->RR = &make("RR", car_obj);
    step();
  }
  // The carrier's trigger walked through the volume at `x`.
  void arrive(float x) {
    GameObject& walker = make("bank walker");
    walker.set_tag("bank");
    walker.add_component<BoxCollider>().size = {1, 1, 1};
    for (int i = 0; i <= 20; ++i) {
      walker.set_position({x, 0, 20.0f - static_cast<float>(i)});
      step();
    }
    app().destroy(walker);
    step();
  }
  GameObject* carrier = nullptr;
  GameObject* sack = nullptr;
  GameObject* car_obj = nullptr;
  level_14_1* pile = nullptr;
  level_14* at_car = nullptr;
};

TEST(level_14Test, ThreeSacksGoFromThePileIntoTheCarOnePerTrip) {
  SackScene s;
  EXPECT_TRUE(s.carrier->get_component<Animator>()->get_bool("box_jog"));
  EXPECT_EQ(s.at_car->rb.get(), s.car_obj->get_component<Rigidbody>());
  struct Trip {
    std::vector<int> pile_left, in_car;
  };
  const Trip trips[] = {{{1, 2}, {0}}, {{2}, {0, 1}}, {{}, {0, 1, 2}}};
  for (const Trip& t : trips) {
    s.arrive(-100);
    EXPECT_TRUE(s.sack->active_self());
    EXPECT_NEAR(s.carrier->euler_angles().y, 180, 0.01);
    EXPECT_EQ(shown(s.pile->Sacks), t.pile_left);
    s.arrive(0);
    EXPECT_FALSE(s.sack->active_self());
    EXPECT_NEAR(std::fmod(s.carrier->euler_angles().y + 360, 360), 0, 0.01);
    EXPECT_EQ(shown(s.at_car->sacks), t.in_car);
    EXPECT_FALSE(s.at_car->check);
    EXPECT_TRUE(s.carrier->active_self());
  }
  // A fourth trip to the pile finds it empty.
  s.arrive(-100);
  EXPECT_EQ(s.pile->count1, 3);
  EXPECT_TRUE(s.sack->active_self());
}

TEST(level_14Test, OnTheFourthArrivalHeGetsInAndTheCarDrivesOffWithItsWheelsSpinning) {
  SackScene s;
  for (int trip = 0; trip < 3; ++trip) {
    s.arrive(-100);
    s.arrive(0);
  }
  Vec3 parked = s.car_obj->position();
  s.run_for(1.0);
  EXPECT_NEAR((s.car_obj->position() - parked).length(), 0, 1e-4);
  s.arrive(-100);
  s.arrive(0);
  EXPECT_FALSE(s.carrier->active_self());
  EXPECT_TRUE(s.at_car->car_civilian->active_self());
  EXPECT_TRUE(s.at_car->check);
  Vec3 start = s.car_obj->position();
  Quat wheel = s.at_car->FL->local_rotation();
  s.step(6);  // a tenth of a second
  Vec3 moved = s.car_obj->position() - start;
  EXPECT_NEAR(moved.x, level_14::kCarSpeed * 0.1f, 0.05f);  // along its own forward, turned east
  EXPECT_NEAR(moved.z, 0, 1e-3f);
  Quat expected = wheel * Quat::angle_axis(level_14::kWheelSpin * 0.1f, Vec3::right());
  Vec3 fwd_now = s.at_car->FL->local_rotation() * Vec3::forward();
  Vec3 fwd_expected = expected * Vec3::forward();
  EXPECT_NEAR((fwd_now - fwd_expected).length(), 0, 1e-3f);
}

}  // namespace
}  // namespace game::testing
