/*
 * Enters a wheel in the physics world while it is switched on, and exposes its tuning values by
 * name.
 */
#include "engine/core/App.h"
#include "engine/physics/Physics.h"

namespace eng {

void WheelCollider::on_enable() { app().system<PhysicsWorld>().add(*this); }

void WheelCollider::on_disable() {
  // The lookup may yield null, in which case there is no list to leave and only the flag below
  // changes.
  if (PhysicsWorld* world = app().find_system<PhysicsWorld>()) world->remove(*this);
  // Cleared so the last contact does not outlive the wheel's time in the world.
  grounded_ = false;
}

void WheelCollider::describe(ClassBuilder<WheelCollider>& c) {
  c.field("radius", &WheelCollider::radius)
      .field("suspension_distance", &WheelCollider::suspension_distance)
      .field("motor_torque", &WheelCollider::motor_torque)
      .field("brake_torque", &WheelCollider::brake_torque)
      .field("steer_angle", &WheelCollider::steer_angle)
      .field("spring_frequency", &WheelCollider::spring_frequency)
      .field("damping_ratio", &WheelCollider::damping_ratio)
      .field("forward_grip", &WheelCollider::forward_grip)
      .field("sideways_grip", &WheelCollider::sideways_grip);
}

}  // namespace eng
