// Cars on wheel colliders: standing on their springs, rolling with motor torque, braking, wheel
// speed from the car's speed, and a car steered around a loop of path points the way the game's
// path-following cars steer.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "engine/core/Math.h"
#include "engine/scene/GameObject.h"
#include "tests/engine/physics/PhysicsScene.h"

using namespace eng;
using namespace eng::testing_physics;

namespace {

struct Car {
  GameObject* body = nullptr;
  Rigidbody* rb = nullptr;
  WheelCollider* wheels[4] = {};  // front left, front right, rear left, rear right
  WheelCollider& front(int i) const { return *wheels[i]; }
  WheelCollider& rear(int i) const { return *wheels[2 + i]; }
  float forward_speed() const { return dot(rb->velocity, body->forward()); }
};

// A small car: a 1.8 x 0.6 x 4 body on four wheels at its bottom corners.
Car make_car(PhysicsScene& s, Vec3 at, float yaw_degrees = 0) {
  Car car;
  car.body = &s.object("car", at);
  car.body->set_rotation(Quat::angle_axis(yaw_degrees, Vec3::up()));
  s.add_shape(*car.body, ShapeDesc::box({1.8f, 0.6f, 4}));
  car.rb = &car.body->add_component<Rigidbody>();
  car.rb->mass = 200;
  const Vec3 corners[4] = {
      {-0.8f, -0.3f, 1.4f}, {0.8f, -0.3f, 1.4f}, {-0.8f, -0.3f, -1.4f}, {0.8f, -0.3f, -1.4f}};
  for (int i = 0; i < 4; ++i) {
    GameObject& w = s.object("wheel " + std::to_string(i), {}, car.body);
    w.set_local_position(corners[i]);
    car.wheels[i] = &w.add_component<WheelCollider>();
    car.wheels[i]->radius = 0.35f;
    car.wheels[i]->suspension_distance = 0.3f;
  }
  return car;
}

void drive(const Car& car, float torque, float brake = 0) {
  for (int i = 0; i < 2; ++i) {
    car.rear(i).motor_torque = torque;
    car.rear(i).brake_torque = brake;
  }
}

TEST(PhysicsWorldWheels, StandsOnItsSprings) {
  PhysicsScene s;
  Car car = make_car(s, {0, 1.2f, 0});
  s.run(100);
  for (WheelCollider* w : car.wheels) {
    EXPECT_TRUE(w->is_grounded());
    EXPECT_NEAR(w->contact_point().y, 0, 1e-3f);
    EXPECT_NEAR(w->rpm(), 0, 1);
  }
  // Held up by the wheels, not lying on its body.
  EXPECT_GT(car.body->get_component<Collider>()->bounds().min.y, 0.25f);
  EXPECT_LT(car.rb->velocity.length(), 0.01f);
  EXPECT_GT(car.body->up().y, 0.999f);
}

TEST(PhysicsWorldWheels, StandsOnABoxToo) {
  PhysicsScene s;
  s.box("bridge", {0, 4.5f, 0}, {10, 1, 20});  // deck at y = 5
  Car car = make_car(s, {0, 6.2f, 0});
  s.run(100);
  for (WheelCollider* w : car.wheels) {
    EXPECT_TRUE(w->is_grounded());
    EXPECT_NEAR(w->contact_point().y, 5, 1e-3f);
  }
  EXPECT_GT(car.body->get_component<Collider>()->bounds().min.y, 5.25f);
}

TEST(PhysicsWorldWheels, MotorDrivesBrakeStopsAndRpmFollowsSpeed) {
  PhysicsScene s;
  Car car = make_car(s, {0, 1.0f, 0}, 90);  // facing +X
  s.run(20);
  drive(car, 150);
  s.run(100);
  float speed = car.forward_speed();
  EXPECT_GT(speed, 4);
  EXPECT_GT(car.body->position().x, 3);
  EXPECT_NEAR(car.body->position().z, 0, 0.05f);  // straight ahead
  for (WheelCollider* w : car.wheels) EXPECT_NEAR(w->rpm(), speed / (2 * kPi * 0.35f) * 60, 0.02f * w->rpm());

  drive(car, 0, 400);
  s.run(100);
  EXPECT_LT(std::fabs(car.forward_speed()), 0.05f);
  EXPECT_NEAR(car.rear(0).rpm(), 0, 2);

  // Backwards with negative torque.
  drive(car, -150);
  s.run(50);
  EXPECT_LT(car.forward_speed(), -1);
}

TEST(PhysicsWorldWheels, WheelsInTheAirAreNotGrounded) {
  PhysicsScene s;
  Car car = make_car(s, {0, 20, 0});
  drive(car, 150);
  s.run(10);
  for (WheelCollider* w : car.wheels) EXPECT_FALSE(w->is_grounded());
  EXPECT_NEAR(car.forward_speed(), 0, 1e-3f);  // no grip, no push
  s.run(150);
  for (WheelCollider* w : car.wheels) EXPECT_TRUE(w->is_grounded());
}

// Steers at the next path point in proportion to how far it lies to the side, like the game's
// path-following car, driving while slower than its top speed and braking above it.
struct PathDriver : Component {
  Car car;
  std::vector<Vec3> path;
  int next = 0;
  std::vector<int> reached;
  float max_steer = 30;
  float reach = 4;
  void fixed_update() override {
    GameObject& me = game_object();
    Vec3 target{path[next].x, me.position().y, path[next].z};
    Vec3 local = me.inverse_transform_point(target);
    float len = local.length();
    float steer = len > 0 ? max_steer * local.x / len : 0;
    car.front(0).steer_angle = steer;
    car.front(1).steer_angle = steer;
    if (len <= reach) {
      reached.push_back(next);
      next = (next + 1) % static_cast<int>(path.size());
    }
    bool fast = car.forward_speed() > 8;
    drive(car, fast ? 0 : 150, fast ? 200 : 0);
  }
};

TEST(PhysicsWorldWheels, CarSteersAroundALoopOfFourPoints) {
  PhysicsScene s;
  Car car = make_car(s, {0, 1.0f, 0});
  PathDriver& driver = car.body->add_component<PathDriver>();
  driver.car = car;
  driver.path = {{0, 0, 30}, {30, 0, 30}, {30, 0, 0}, {0, 0, 0}};
  for (int frame = 0; frame < 3000 && driver.reached.size() < 5; ++frame) s.run(1);
  EXPECT_EQ(driver.reached, (std::vector<int>{0, 1, 2, 3, 0}));
  EXPECT_GT(car.body->up().y, 0.95f);  // on its wheels all the way round
}

}  // namespace
