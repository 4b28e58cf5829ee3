// The physics the game calls on: colliders (a box is a head to the game), trigger volumes, ray casts,
// rigid bodies, a character controller and wheel colliders, stepped by PhysicsWorld in the fixed step.
#pragma once

#include <limits>
#include <optional>
#include <vector>

#include "engine/core/App.h"
#include "engine/physics/Shapes.h"

namespace eng {

class Rigidbody;
class PhysicsWorld;

class Collider : public Component {
 public:
  Vec3 center;
  bool is_trigger = false;

  virtual ShapeKind kind() const = 0;
  virtual ShapeDesc shape() const = 0;
  // World-space shape and bounds from the object's current pose.
  WorldShape world_shape() const;
  Aabb bounds() const;
  // The rigid body on this object or the nearest parent, if any.
  Rigidbody* attached_rigidbody() const;

  void on_enable() override;
  void on_disable() override;
  void on_destroy() override;
  static void describe(ClassBuilder<Collider>& c);

 private:
  friend class PhysicsWorld;
  int proxy_ = -1;
  uint64_t seen_version_ = 0;
  bool moved_ = false;  // has ever moved, or rides on something that moves
};

class BoxCollider : public Collider {
 public:
  Vec3 size = Vec3::one();
  ShapeKind kind() const override { return ShapeKind::Box; }
  ShapeDesc shape() const override;
  static void describe(ClassBuilder<BoxCollider>& c);
};

class SphereCollider : public Collider {
 public:
  float radius = 0.5f;
  ShapeKind kind() const override { return ShapeKind::Sphere; }
  ShapeDesc shape() const override;
  static void describe(ClassBuilder<SphereCollider>& c);
};

class CapsuleCollider : public Collider {
 public:
  float radius = 0.5f;
  float height = 2.0f;
  int direction = 1;  // 0 X, 1 Y, 2 Z
  ShapeKind kind() const override { return ShapeKind::Capsule; }
  ShapeDesc shape() const override;
  static void describe(ClassBuilder<CapsuleCollider>& c);
};

struct RaycastHit {
  Collider* collider = nullptr;
  Vec3 point;
  Vec3 normal;
  float distance = 0;
  GameObject& object() const { return collider->game_object(); }
};

struct Collision {
  Collider* collider = nullptr;  // the other collider
  Rigidbody* rigidbody = nullptr;
  Vec3 point;
  Vec3 normal;
  Vec3 relative_velocity;
};

enum class ForceMode { Force, Impulse, Acceleration, VelocityChange };

class Rigidbody : public Component {
 public:
  float mass = 1;
  float drag = 0;
  float angular_drag = 0.05f;
  bool use_gravity = true;
  bool is_kinematic = false;
  bool freeze_rotation = false;
  Vec3 velocity;
  Vec3 angular_velocity;  // radians per second, world axes

  void add_force(Vec3 force, ForceMode mode = ForceMode::Force);
  void add_torque(Vec3 torque, ForceMode mode = ForceMode::Force);
  bool sleeping() const { return sleeping_; }

  void on_enable() override;
  void on_disable() override;
  static void describe(ClassBuilder<Rigidbody>& c);

 private:
  friend class PhysicsWorld;
  Vec3 force_, torque_;
  bool sleeping_ = false;
};

class CharacterController : public Component {
 public:
  float radius = 0.5f;
  float height = 2.0f;
  Vec3 center;
  float step_offset = 0.3f;

  // Moves by `motion`, sliding along the ground and static boxes; returns true when it touched below.
  bool move(Vec3 motion);
  // Moves at `speed` units per second along the ground, with gravity.
  bool simple_move(Vec3 speed);
  bool is_grounded() const { return grounded_; }
  Vec3 velocity() const { return velocity_; }

  static void describe(ClassBuilder<CharacterController>& c);

 private:
  bool grounded_ = false;
  Vec3 velocity_;
  float fall_speed_ = 0;
};

class WheelCollider : public Component {
 public:
  float radius = 0.4f;
  float suspension_distance = 0.2f;
  float motor_torque = 0;
  float brake_torque = 0;
  float steer_angle = 0;  // degrees about the car's up axis
  float rpm() const { return rpm_; }
  bool is_grounded() const { return grounded_; }

  static void describe(ClassBuilder<WheelCollider>& c);

 private:
  friend class PhysicsWorld;
  float rpm_ = 0;
  bool grounded_ = false;
};

class PhysicsWorld : public System {
 public:
  explicit PhysicsWorld(App& app);
  ~PhysicsWorld() override;
  int order() const override { return -100; }

  // Closest hit along the ray within max_distance, skipping trigger volumes.
  std::optional<RaycastHit> raycast(const Ray& ray, float max_distance = std::numeric_limits<float>::infinity()) const;
  // Every hit along the ray (triggers skipped), nearest first.
  std::vector<RaycastHit> raycast_all(const Ray& ray, float max_distance = std::numeric_limits<float>::infinity()) const;
  // Colliders overlapping a sphere (triggers included when asked).
  std::vector<Collider*> overlap_sphere(Vec3 centre, float radius, bool include_triggers = true) const;

  Vec3 gravity{0, -9.81f, 0};
  // The street: an infinite ground plane at this height (rigid bodies rest on it).
  float ground_height = 0;
  bool ground_enabled = true;

  void fixed_step(float dt) override;

  // Used by the colliders and bodies.
  void add(Collider& c);
  void remove(Collider& c);
  void add(Rigidbody& b);
  void remove(Rigidbody& b);

 private:
  struct Impl;
  std::unique_ptr<Impl> impl_;
};

void register_physics_classes(ClassRegistry& reg);

}  // namespace eng
