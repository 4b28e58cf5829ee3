// The path-following car on the engine's wheel colliders: the path it builds, how it steers at the
// next point, how it goes round the loop, its top speed, the game's speed estimate, and a car
// missing what it needs.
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
#include "game/characters/vehicles/AiCarNew.h"
#include "tests/FrameTimes.h"
#include "tests/TestOptions.h"

using namespace eng;
using game::AiCarNew;

namespace {

class AiCarNewTest : public ::testing::Test {
 protected:
  AiCarNewTest() { reset(); }

  // A fresh game for each case of a table.
  void reset() {
    app_ = std::make_unique<App>(options());
    errors_.clear();
    app_->log().set_sink([this](LogLevel level, std::string_view line) {
      if (level >= LogLevel::Error) errors_.emplace_back(line);
    });
  }

  static AppOptions options() {
    return testing_support::options_with({&eng::register_physics_classes, &game::register_vehicles_classes});
  }

  // The loop's points under one group, as a scene lays them out.
  GameObject& path_group(const std::vector<Vec3>& points) {
    GameObject& group = app_->create_object("Path");
    for (size_t i = 0; i < points.size(); ++i) {
      GameObject& p = app_->create_object("Point " + std::to_string(i), &group);
      p.set_position(points[i]);
    }
    return group;
  }

  // A 1.8 x 0.6 x 4 body of 200 kg on four wheels at its bottom corners, facing `yaw` degrees.
  AiCarNew& make_car(Vec3 at, float yaw, GameObject* path, bool wheels = true) {
    app_->begin_build();
    car_ = &app_->create_object("AI Car");
    car_->set_position(at);
    car_->set_rotation(Quat::angle_axis(yaw, Vec3::up()));
    auto& box = car_->add_component<BoxCollider>();
    box.size = {1.8f, 0.6f, 4};
    body_ = &car_->add_component<Rigidbody>();
    body_->mass = 200;
    AiCarNew& ai = car_->add_component<AiCarNew>();
    ai.pathGroup = path;
    if (wheels) {
      const Vec3 corners[4] = {
          {-0.8f, -0.3f, 1.4f}, {0.8f, -0.3f, 1.4f}, {-0.8f, -0.3f, -1.4f}, {0.8f, -0.3f, -1.4f}};
      const char* names[4] = {"FL", "FR", "RL", "RR"};
      for (int i = 0; i < 4; ++i) {
        GameObject& w = app_->create_object(std::string("Wheel ") + names[i], car_);
        w.set_local_position(corners[i]);
        wheels_[i] = &w.add_component<WheelCollider>();
        wheels_[i]->radius = 0.35f;
        wheels_[i]->suspension_distance = 0.3f;
      }
      ai.wheelFL = wheels_[0];
      ai.wheelFR = wheels_[1];
      ai.wheelRL = wheels_[2];
      ai.wheelRR = wheels_[3];
    }
    app_->end_build();
    app_->awaken(*car_);
    return ai;
  }

  float forward_speed() const { return dot(body_->velocity, car_->forward()); }
  void run(int frames) {
    for (int i = 0; i < frames; ++i) app_->step(kFixedStepFrame);
  }

  std::unique_ptr<App> app_;
  std::vector<std::string> errors_;
  GameObject* car_ = nullptr;
  Rigidbody* body_ = nullptr;
  WheelCollider* wheels_[4] = {};
};

TEST_F(AiCarNewTest, PathIsEveryObjectBelowTheGroupAtAnyDepthInHierarchyOrder) {
  GameObject& group = app_->create_object("Path");
  GameObject& a = app_->create_object("A", &group);
  GameObject& a1 = app_->create_object("A1", &a);
  GameObject& a1x = app_->create_object("A1x", &a1);
  GameObject& b = app_->create_object("B", &group);
  b.set_active(false);  // an inactive point is still a point
  GameObject& c = app_->create_object("C", &group);
  AiCarNew& ai = make_car({0, 1, 0}, 0, &group);
  run(1);
  std::vector<GameObject*> got;
  for (auto& p : ai.path) got.push_back(p.get());
  EXPECT_EQ(got, (std::vector<GameObject*>{&a, &a1, &a1x, &b, &c}));
  EXPECT_TRUE(errors_.empty());
}

// The steering angle is maxSteer times the sine of the point's bearing, whatever its height.
TEST_F(AiCarNewTest, SteersInProportionToTheSideOfThePointAndNeverPastMaxSteer) {
  struct Case {
    const char* name;
    Vec3 point;  // in the frame of a car at the origin facing +z (right is +x)
    float steer;
  };
  const float s45 = std::sqrt(0.5f);
  const Case cases[] = {
      {"straight ahead", {0, 0, 50}, 0},      {"ahead and high above", {0, 80, 50}, 0},
      {"hard right", {50, 0, 0}, 15},         {"hard left", {-50, 0, 0}, -15},
      {"ahead right", {40, 0, 40}, 15 * s45}, {"behind left", {-40, 0, -40}, -15 * s45},
      {"straight behind", {0, 0, -50}, 0},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.name);
    reset();
    AiCarNew& ai = make_car({0, 1, 0}, 0, &path_group({k.point}));
    run(1);
    EXPECT_NEAR(wheels_[0]->steer_angle, k.steer, 0.02f);
    EXPECT_NEAR(wheels_[1]->steer_angle, k.steer, 0.02f);
    EXPECT_EQ(wheels_[2]->steer_angle, 0);
    EXPECT_LE(std::fabs(wheels_[0]->steer_angle), ai.maxSteer);
    EXPECT_EQ(ai.currentPathObj, 0);  // 50 units off: not reached
  }
}

TEST_F(AiCarNewTest, APointCountsAsReachedOnTheFlatWithinDistFromPath) {
  // 19 units ahead but 100 up: the car measures at its own height, so it is within 20.
  AiCarNew& ai = make_car({0, 1, 0}, 0, &path_group({{0, 100, 19}, {0, 0, 60}, {0, 0, 21}}));
  run(1);
  EXPECT_EQ(ai.currentPathObj, 1);
  run(1);
  EXPECT_EQ(ai.currentPathObj, 1);  // 60 ahead
  ai.currentPathObj = 2;
  run(1);
  EXPECT_EQ(ai.currentPathObj, 2);  // 21 ahead: just out of reach
}

TEST_F(AiCarNewTest, DrivesRoundTheLoopReachingEachPointAndStartsAgainAfterTheLast) {
  const std::vector<Vec3> loop = {{0, 0, 40}, {40, 0, 40}, {40, 0, 0}, {0, 0, 0}};
  AiCarNew& ai = make_car({0, 1, 0}, 0, &path_group(loop));
  ai.maxSteer = 30;
  ai.distFromPath = 5;
  ai.maxTorque = 150;
  ai.topSpeed = 27;  // about 8 units/s on these wheels
  std::vector<int> reached;
  int prev = ai.currentPathObj;
  for (int frame = 0; frame < 6000 && reached.size() < 6; ++frame) {
    run(1);
    if (ai.currentPathObj != prev) {
      reached.push_back(prev);
      // Reached on the flat within the distance the car was given.
      Vec3 d = loop[static_cast<size_t>(prev)] - car_->position();
      EXPECT_LE(std::hypot(d.x, d.z), ai.distFromPath + 0.5f) << "point " << prev;
      prev = ai.currentPathObj;
    }
  }
  EXPECT_EQ(reached, (std::vector<int>{0, 1, 2, 3, 0, 1}));
  EXPECT_GT(car_->up().y, 0.95f);  // on its wheels all the way round
  EXPECT_TRUE(errors_.empty());
}

TEST_F(AiCarNewTest, BrakesAboveTopSpeedAndDrivesBelowIt) {
  // A long straight ahead: only the top speed holds the car back.
  AiCarNew& ai = make_car({0, 1, 0}, 0, &path_group({{0, 0, 5000}}));
  ai.maxTorque = 150;
  ai.topSpeed = 30;
  ai.decellarationSpeed = 300;
  run(50);
  float top_seen = 0;
  int braking_frames = 0;
  for (int i = 0; i < 500; ++i) {
    run(1);
    top_seen = std::max(top_seen, ai.currentSpeed);
    if (ai.currentSpeed > ai.topSpeed) {
      ++braking_frames;
      EXPECT_EQ(wheels_[2]->motor_torque, 0);
      EXPECT_EQ(wheels_[3]->brake_torque, 300);
    } else {
      EXPECT_EQ(wheels_[2]->motor_torque, 150);
      EXPECT_EQ(wheels_[3]->brake_torque, 0);
    }
  }
  EXPECT_GT(braking_frames, 0);
  EXPECT_LE(top_seen, ai.topSpeed + 2);
  EXPECT_GT(forward_speed(), 5);  // held near the top speed, not stopped
  // The estimate has 6 where a wheel has 2π, so a top speed of 30 holds the car near
  // 30 × 2π × 1000 / (6 × 3600) ≈ 8.7 units/s.
  const float real = forward_speed();
  EXPECT_NEAR(real, 30 * 2 * kPi * 1000 / (6 * 3600), 0.6f);

  // Without a top speed in reach it keeps driving and goes faster.
  ai.topSpeed = 150;
  run(300);
  EXPECT_GT(forward_speed(), real + 3);
}

TEST(AiCarNewSpeedEstimate, IsRadiusTimesSixTimesRpmPerHourRoundedHalfToEven) {
  struct Case {
    float radius, rpm, estimate;
  };
  const Case cases[] = {
      {0.5f, 100, 18},         // 0.5 × 6 × 100 × 60 / 1000
      {0.5f, 30.5555553f, 6},  // exactly 5.5: up to the even 6
      {0.5f, 25, 4},           // exactly 4.5: down to the even 4
      {0.4f, 45.1388893f, 6},  // exactly 6.5: down to the even 6
      {0.5f, 26, 5},           // 4.68
      {0.5f, -100, -18},       // rolling backwards
      {0.35f, 0, 0},
  };
  for (const Case& k : cases) {
    EXPECT_EQ(AiCarNew::speed_estimate(k.radius, k.rpm), k.estimate)
        << k.radius << " m at " << k.rpm << " rpm";
  }
}

TEST_F(AiCarNewTest, ACarWithoutItsPathOrWheelsSaysWhatIsMissingAndStandsStill) {
  struct Case {
    const char* name;
    bool group, points, wheels;
    const char* says;
  };
  const Case cases[] = {
      {"no path group", false, false, true, "not set: pathGroup"},
      {"an empty path group", true, false, true, "has no path points below it"},
      {"no wheels", true, true, false, "not set: wheelFL wheelFR wheelRL wheelRR"},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.name);
    reset();
    GameObject* group =
        k.group ? &path_group(k.points ? std::vector<Vec3>{{0, 0, 50}} : std::vector<Vec3>{}) : nullptr;
    make_car({0, 1, 0}, 0, group, k.wheels);
    run(100);
    ASSERT_EQ(errors_.size(), 1u);
    EXPECT_NE(errors_[0].find("AiCarNew on \"AI Car\""), std::string::npos) << errors_[0];
    EXPECT_NE(errors_[0].find(k.says), std::string::npos) << errors_[0];
    EXPECT_LT(std::hypot(car_->position().x, car_->position().z), 0.05f);
    if (k.wheels) {
      EXPECT_EQ(wheels_[2]->motor_torque, 0);
    }
  }
}

TEST_F(AiCarNewTest, APointRemovedFromTheSceneIsPassedOver) {
  GameObject& group = path_group({{0, 0, 60}, {0, 0, 80}});
  AiCarNew& ai = make_car({0, 1, 0}, 0, &group);
  run(1);
  ASSERT_EQ(ai.path.size(), 2u);
  app_->destroy(*group.child(0));
  run(3);
  EXPECT_EQ(ai.currentPathObj, 1);
  EXPECT_TRUE(errors_.empty());
}

TEST_F(AiCarNewTest, AStartingPointOutOfRangeIsItsPlaceOnTheLoop) {
  AiCarNew& ai = make_car({0, 1, 0}, 0, &path_group({{0, 0, 60}, {60, 0, 0}, {-60, 0, 0}}));
  ai.currentPathObj = 4;  // the second point
  run(1);
  EXPECT_EQ(ai.currentPathObj, 1);
  EXPECT_NEAR(wheels_[0]->steer_angle, 15, 1e-3f);
}

}  // namespace
