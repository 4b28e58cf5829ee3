/*
 * Collects pushes on a body between physics steps and ties the body to the physics world while it
 * is enabled. Force, acceleration and torque build up in sums that RigidbodySolver::step turns
 * into velocity and then clears, while linear impulses and velocity changes act at once. Each push
 * also wakes the body.
 */
#include <stdexcept>
#include <string>

#include "engine/core/App.h"
#include "engine/core/Math.h"
#include "engine/physics/Physics.h"
#include "engine/scene/GameObject.h"

namespace eng {

void Rigidbody::add_force(Vec3 force, ForceMode mode) {
  switch (mode) {
    case ForceMode::Force:
      force_ += force;
      break;
    case ForceMode::Acceleration:
      accel_ += force;
      break;
    case ForceMode::Impulse:
      // The negated test refuses a NaN mass as well as zero. An impulse of 10 on mass 2 adds 5 to
      // the velocity.
      if (!(mass > 0))
        throw std::invalid_argument("Rigidbody on \"" + game_object().path() +
                                    "\": an impulse needs a positive mass, got " + std::to_string(mass));
      velocity += force / mass;
      break;
    case ForceMode::VelocityChange:
      velocity += force;
      break;
  }
  wake_up();
}

void Rigidbody::add_torque(Vec3 torque, ForceMode mode) {
  switch (mode) {
    case ForceMode::Force:
      torque_ += torque;
      break;
    case ForceMode::Acceleration:
      angular_accel_ += torque;
      break;
    case ForceMode::Impulse:
      // Kept apart from torque_, which step scales by dt; an impulse must not be.
      torque_impulse_ += torque;
      break;
    case ForceMode::VelocityChange:
      angular_velocity += torque;
      break;
  }
  wake_up();
}

void Rigidbody::wake_up() {
  sleeping_ = false;
  still_time_ = 0;
}

void Rigidbody::on_enable() { app().system<PhysicsWorld>().add(*this); }

// Uses find_system and skips the removal when there is no world to leave.
void Rigidbody::on_disable() {
  if (PhysicsWorld* world = app().find_system<PhysicsWorld>()) world->remove(*this);
}

void Rigidbody::describe(ClassBuilder<Rigidbody>& c) {
  c.field("mass", &Rigidbody::mass)
      .field("drag", &Rigidbody::drag)
      .field("angular_drag", &Rigidbody::angular_drag)
      .field("use_gravity", &Rigidbody::use_gravity)
      .field("is_kinematic", &Rigidbody::is_kinematic)
      .field("freeze_rotation", &Rigidbody::freeze_rotation)
      .field("velocity", &Rigidbody::velocity)
      .field("angular_velocity", &Rigidbody::angular_velocity)
      .field("max_angular_velocity", &Rigidbody::max_angular_velocity)
      .field("friction", &Rigidbody::friction)
      .field("bounciness", &Rigidbody::bounciness);
}

}  // namespace eng
