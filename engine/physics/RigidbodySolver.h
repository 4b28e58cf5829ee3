// One fixed step of a rigid body: forces, gravity and its wheels into the velocities, drag, then
// the move in as many slices as keep it from passing through a thin floor, each slice resolving
// its contacts with the ground and immovable boxes; and sleep once it lies still.
#pragma once

#include <cstdint>

#include "engine/physics/PhysicsWorldImpl.h"

namespace eng {

struct WorldSettings {
  Vec3 gravity;
  float ground_height = 0;
  bool ground_enabled = true;
};

class RigidbodySolver {
 public:
  RigidbodySolver(PhysicsWorld::Impl& world, WorldSettings settings) : world_(world), settings_(settings) {}

  // Steps the body at `index` of the world's body table.
  void step(uint32_t index, float dt);

 private:
  using Body = PhysicsWorld::Impl::Body;
  bool check(Rigidbody& rb);
  bool check(WheelCollider& w);
  void drive_wheels(uint32_t index, const MassFrame& f, Vec3& v, Vec3& w, float dt);
  // Contacts at the current pose; returns the push-out and changes the velocities.
  Vec3 collide(Body& b, const MassFrame& f, Vec3& v, Vec3& w);

  PhysicsWorld::Impl& world_;
  WorldSettings settings_;
};

}  // namespace eng
