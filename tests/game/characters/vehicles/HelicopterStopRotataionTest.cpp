// A helicopter coming down: on its first touch it stays where it landed and its rotors idle.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "engine/EngineClasses.h"
#include "engine/core/App.h"
#include "engine/core/Reflect.h"
#include "engine/physics/Physics.h"
#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"
#include "game/GameClasses.h"
#include "game/characters/vehicles/HelicopterStopRotataion.h"
#include "game/characters/vehicles/RotateTyre.h"
#include "tests/FrameTimes.h"
#include "tests/TestOptions.h"

using namespace eng;
using game::HelicopterStopRotataion;
using game::RotateTyre;

namespace {

// Drops a helicopter onto a roof and watches its body and two rotors before and after the touch.
// The constructor builds only the roof, and each test calls make() to choose which parts the
// helicopter has. The tests then step fixed frames and read the rigidbody's flags, the rotor
// speeds and the logged errors.
class HelicopterStopRotataionTest : public ::testing::Test {
 protected:
  HelicopterStopRotataionTest() : app_(options()) {
    app_.log().set_sink([this](LogLevel level, std::string_view line) {
      if (level >= LogLevel::Error) errors_.emplace_back(line);
    });
    // A roof to land on.
    GameObject& roof = app_.create_object("Roof");
    // One unit thick and centred at 9.5, so the landing surface is at height 10.
    roof.set_position({0, 9.5f, 0});
    roof.add_component<BoxCollider>().size = {30, 1, 30};
  }

  static AppOptions options() {
    return testing_support::options_with({&eng::register_physics_classes, &game::register_vehicles_classes});
  }

  // A falling, tumbling helicopter with its main rotor on itself and its tail rotor on its first child.
  void make(bool body = true, bool tail_rotor = true) {
    // The parts are all added before awaken(), so the tail and its rotor are already in place when
    // the helicopter's components wake. With body or tail_rotor false, rb_ or tail_ stays null and
    // the test must not read it.
    app_.begin_build();
    heli_ = &app_.create_object("Heli");
    heli_->set_position({0, 14, 0});
    heli_->add_component<BoxCollider>().size = {2, 1.5f, 5};
    if (body) {
      rb_ = &heli_->add_component<Rigidbody>();
      rb_->mass = 500;
      // A spin to be stopped: left running after the landing, it would add to the turn measured
      // later.
      rb_->angular_velocity = {0, 2, 0};
    }
    main_ = &heli_->add_component<RotateTyre>();
    main_->axis = "y";
    main_->speed = 25;
    GameObject& tail = app_.create_object("Tail", heli_);
    tail.set_local_position({0, 0.5f, -3});
    if (tail_rotor) {
      tail_ = &tail.add_component<RotateTyre>();
      tail_->axis = "x";
      tail_->speed = 30;
    }
    heli_->add_component<HelicopterStopRotataion>();
    app_.end_build();
    app_.awaken(*heli_);
  }

  void run(int frames) {
    for (int i = 0; i < frames; ++i) app_.step(kFixedStepFrame);
  }

  App app_;
  std::vector<std::string> errors_;
  GameObject* heli_ = nullptr;
  Rigidbody* rb_ = nullptr;
  RotateTyre* main_ = nullptr;
  RotateTyre* tail_ = nullptr;
};

TEST_F(HelicopterStopRotataionTest, InTheAirItFallsAndItsRotorsKeepTheirSpeed) {
  make();
  run(10);
  EXPECT_LT(heli_->position().y, 14);
  EXPECT_FALSE(rb_->is_kinematic);
  EXPECT_FALSE(rb_->freeze_rotation);
  EXPECT_EQ(main_->speed, 25);
  EXPECT_EQ(tail_->speed, 30);
}

TEST_F(HelicopterStopRotataionTest, TouchingDownItStaysWhereItLandedAndTheRotorsIdle) {
  make();
  int frames = 0;
  // Stops at the first kinematic frame, or after 200 frames so that a helicopter that never lands
  // fails the assertion below instead of hanging the test.
  while (!rb_->is_kinematic && frames < 200) {
    run(1);
    ++frames;
  }
  ASSERT_TRUE(rb_->is_kinematic) << "never touched down";
  EXPECT_TRUE(rb_->freeze_rotation);
  EXPECT_EQ(main_->speed, HelicopterStopRotataion::kIdleRotorSpeed);
  // The literal also pins the value of the constant used for the main rotor.
  EXPECT_EQ(tail_->speed, 0.5f);
  // Settled on the roof, not sunk into it nor bouncing off it; only the idling rotor on the
  // helicopter's own object still turns it, half a degree a frame.
  const Vec3 landed = heli_->position();
  const Quat pose = heli_->rotation();
  // The box is 1.5 high, so resting on the roof its centre is at 10 + 0.75 = 10.75.
  EXPECT_NEAR(landed.y, 10.75f, 0.3f);
  run(100);
  EXPECT_EQ(heli_->position(), landed);
  const Quat turned = pose.inverse() * heli_->rotation();
  // 100 frames at half a degree make 50 degrees about the vertical. A quaternion and its negative
  // are the same rotation, so the absolute dot product is near 1 when the two turns agree.
  EXPECT_NEAR(std::fabs(dot(turned, Quat::angle_axis(50, Vec3::up()))), 1.0f, 1e-4f);
  EXPECT_TRUE(errors_.empty());
}

TEST_F(HelicopterStopRotataionTest, MissingPartsAreNamedOnceAndTheRestStillSettles) {
  make(true, false);
  // Runs on for the full 200 frames, so an error repeated on each frame after the touch would
  // break the count of one below.
  run(200);
  EXPECT_TRUE(rb_->is_kinematic);
  EXPECT_EQ(main_->speed, 0.5f);
  ASSERT_EQ(errors_.size(), 1u);
  EXPECT_NE(errors_[0].find(
                "HelicopterStopRotataion on \"Heli\": touched down without a RotateTyre on its first child"),
            std::string::npos)
      << errors_[0];
}

}  // namespace
