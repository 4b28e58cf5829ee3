// Wheels and rotors: a spin about one of the object's own axes, so many degrees a frame.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/App.h"
#include "engine/core/Reflect.h"
#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"
#include "game/GameClasses.h"
#include "game/characters/vehicles/RotateTyre.h"
#include "tests/TestOptions.h"

using namespace eng;
using game::RotateTyre;

namespace {

// Checks that a wheel turns about its own axis by its speed in degrees on each step of the app.
// tyre() builds a tilted wheel and records its starting rotation, the test steps the app, and
// turned() gives the rotation added since, so tyre() has to be called first. Both work on the
// latest wheel only: within one test, earlier wheels stay in the same app and go on being stepped.
// Warnings logged meanwhile are collected for the tests to read.
class RotateTyreTest : public ::testing::Test {
 protected:
  RotateTyreTest() : app_(options()) {
    app_.log().set_sink([this](LogLevel level, std::string_view line) {
      if (level >= LogLevel::Warning) warnings_.emplace_back(line);
    });
  }

  static AppOptions options() { return testing_support::options_with({&game::register_vehicles_classes}); }

  // A wheel as the scenes place one: on a car turned a quarter round, itself tipped on its side.
  RotateTyre& tyre(const std::string& axis, float speed) {
    app_.begin_build();
    GameObject& car = app_.create_object("Car");
    car.set_rotation(Quat::angle_axis(90, Vec3::up()));
    wheel_ = &app_.create_object("Wheel", &car);
    wheel_->set_local_rotation(Quat::angle_axis(90, Vec3::forward()));
    start_ = wheel_->local_rotation();
    RotateTyre& t = wheel_->add_component<RotateTyre>();
    // Axis and speed go in before the object is awakened, so they are already there for whatever
    // the component does on waking.
    t.axis = axis;
    t.speed = speed;
    app_.end_build();
    app_.awaken(car);
    return t;
  }

  // The wheel's turn since it was placed, in its own frame.
  Quat turned() const { return start_.inverse() * wheel_->local_rotation(); }

  App app_;
  std::vector<std::string> warnings_;
  GameObject* wheel_ = nullptr;
  Quat start_;
};

// A quaternion and its negative are the same rotation, hence the absolute value. The dot product
// is the cosine of half the angle between the two, so a tolerance of 1e-5 lets through about half
// a degree.
void expect_same_rotation(Quat a, Quat b) {
  EXPECT_NEAR(std::fabs(dot(a, b)), 1.0f, 1e-5f) << "angle " << Quat::angle(a, b);
}

TEST_F(RotateTyreTest, SpinsAboutItsOwnAxisBySpeedDegreesEachFrame) {
  struct Case {
    const char* axis;
    Vec3 about;
  };
  const Case cases[] = {{"x", Vec3::right()}, {"y", Vec3::up()}, {"z", Vec3::forward()}};
  for (const Case& k : cases) {
    SCOPED_TRACE(k.axis);
    tyre(k.axis, 7.5f);
    for (int i = 0; i < 4; ++i) app_.step(1.0 / 60);
    // Four frames at 7.5 degrees make 30. The parent's quarter turn and the wheel's own tilt must
    // not leak in, which is why the turn is measured in the wheel's frame.
    expect_same_rotation(turned(), Quat::angle_axis(30, k.about));
  }
  EXPECT_TRUE(warnings_.empty());
}

TEST_F(RotateTyreTest, TheSpinIsPerFrameWhateverTheFrameTime) {
  tyre("y", 10);
  app_.step(1.0 / 60);
  app_.step(1.0 / 15);
  app_.step(1.0 / 120);
  // Three frames of 10 degrees make 30 although their lengths differ; a speed scaled by time would
  // have turned the wheel less than one degree in these 0.09 s.
  expect_same_rotation(turned(), Quat::angle_axis(30, Vec3::up()));
}

TEST_F(RotateTyreTest, FollowsItsSpeedWhenOthersChangeItAndStopsWhenSwitchedOff) {
  RotateTyre& t = tyre("x", 20);
  app_.step(1.0 / 60);
  t.speed = 0.5f;  // a helicopter's rotor slowed to its idle
  app_.step(1.0 / 60);
  app_.step(1.0 / 60);
  // 20 + 0.5 + 0.5 = 21: a new speed counts from the next frame on.
  expect_same_rotation(turned(), Quat::angle_axis(21, Vec3::right()));
  t.set_enabled(false);  // the car halted by the mission
  app_.step(1.0 / 60);
  expect_same_rotation(turned(), Quat::angle_axis(21, Vec3::right()));
  t.set_enabled(true);
  t.speed = -1;
  app_.step(1.0 / 60);
  // The disabled frame added nothing, and the negative speed turns the wheel back: 21 - 1 = 20.
  expect_same_rotation(turned(), Quat::angle_axis(20, Vec3::right()));
}

TEST_F(RotateTyreTest, AnAxisOtherThanLowerCaseXYOrZLeavesItStillAndSaysSo) {
  for (const char* axis : {"X", "Y", "", "xy"}) {
    SCOPED_TRACE(axis);
    warnings_.clear();
    tyre(axis, 12);
    for (int i = 0; i < 3; ++i) app_.step(1.0 / 60);
    expect_same_rotation(turned(), Quat::identity());
    // One warning after three frames: the complaint is made once, not on every frame. The wheels
    // of the earlier rounds are still in the app and must stay quiet too.
    ASSERT_EQ(warnings_.size(), 1u);
    EXPECT_NE(warnings_[0].find("RotateTyre on \"Car/Wheel\": axis \"" + std::string(axis) + "\""),
              std::string::npos)
        << warnings_[0];
  }
}

}  // namespace
