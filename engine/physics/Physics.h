// The physics the game calls on: colliders (a box is a head to the game), trigger volumes, ray casts,
// rigid bodies, a character controller and wheel colliders, stepped by PhysicsWorld in the fixed step.
#pragma once

#include <limits>
#include <memory>
#include <optional>
#include <vector>

#include "engine/core/Math.h"
#include "engine/core/System.h"
#include "engine/physics/Shapes.h"
#include "engine/scene/Component.h"

namespace eng {

class Rigidbody;
class PhysicsWorld;
class CharacterController;
class WheelCollider;

// Contact messages (on_trigger_enter/exit, on_collision_enter) go to every component of the
// collider's object and, when its rigid body sits on a parent, of the body's object too; disabled
// components get them as well, as a switched-off script still hears what touches its object.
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
  // Taking part in ray casts and contacts (enabled on an active object).
  bool in_world() const { return entry_ >= 0; }

  void on_enable() override;
  void on_disable() override;
  void on_destroy() override;
  static void describe(ClassBuilder<Collider>& c);

 private:
  friend class PhysicsWorld;
  friend class CharacterController;
  int entry_ = -1;      // slot in the world's collider table while registered
  bool moved_ = false;  // has moved since it was registered: tracked as a moving collider from then on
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

// What a component hears in on_collision_enter, seen from its own object.
struct Collision {
  Collider* collider = nullptr;    // the other collider
  Rigidbody* rigidbody = nullptr;  // the other collider's body, if any
  Vec3 point;
  Vec3 normal;             // out of the other collider, toward this object
  Vec3 relative_velocity;  // this side's velocity minus the other's, at first touch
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
  // Spin is capped here (radians per second) so a hard flick of torque cannot make the step unstable.
  float max_angular_velocity = 7;
  // Coulomb friction against static colliders and the ground, and how much of an impact speed
  // bounces back (0 none, 1 all).
  float friction = 0.6f;
  float bounciness = 0;

  // Force and Acceleration act over the next fixed step; Impulse and VelocityChange change the
  // velocity at once (a torque impulse at the next step, where the body's inertia is known). Each
  // wakes a sleeping body.
  void add_force(Vec3 force, ForceMode mode = ForceMode::Force);
  void add_torque(Vec3 torque, ForceMode mode = ForceMode::Force);
  bool sleeping() const { return sleeping_; }
  void wake_up();

  void on_enable() override;
  void on_disable() override;
  static void describe(ClassBuilder<Rigidbody>& c);

 private:
  friend class PhysicsWorld;
  friend class RigidbodySolver;
  // World axes, summed until the next fixed step: forces and torques, their mass-free parts, and
  // torque impulses (which need the body's inertia, known at the step).
  Vec3 force_, torque_;
  Vec3 accel_, angular_accel_;
  Vec3 torque_impulse_;
  bool sleeping_ = false;
  bool in_world_ = false;
  bool bad_reported_ = false;
  float still_time_ = 0;          // seconds spent slow while touching something
  uint64_t written_version_ = 0;  // the transform version this body last wrote
};

// An upright capsule moved by the game's code rather than by forces. It is a collider of its own
// (ray casts hit it, triggers see it) and it slides along boxes and the ground.
class CharacterController : public Collider {
 public:
  float radius = 0.5f;
  float height = 2.0f;
  float step_offset = 0.3f;
  float slope_limit = 45;  // degrees; steeper surfaces are walls, not ground

  ShapeKind kind() const override { return ShapeKind::Capsule; }
  ShapeDesc shape() const override;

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

// A wheel of a car body: each fixed step it looks for the ground below it along the body's down
// axis; touching, it holds the body up on its spring, drives it with motor torque / radius along
// its heading (the body's forward turned by steer_angle), brakes, and grips sideways so the car
// goes where its wheels point.
class WheelCollider : public Component {
 public:
  float radius = 0.4f;
  float suspension_distance = 0.2f;
  float motor_torque = 0;
  float brake_torque = 0;
  float steer_angle = 0;  // degrees about the car's up axis
  // The spring is tuned by its natural frequency (Hz) on the wheel's share of the body's mass, and
  // by its damping ratio, so one set-up suits a light prop and a heavy truck alike.
  float spring_frequency = 2;
  float damping_ratio = 0.8f;
  // Friction coefficients of the tyre along and across its heading.
  float forward_grip = 1;
  float sideways_grip = 1;

  float rpm() const { return rpm_; }
  bool is_grounded() const { return grounded_; }
  // Where the tyre touched the ground at the last fixed step (when grounded).
  Vec3 contact_point() const { return contact_point_; }

  void on_enable() override;
  void on_disable() override;
  static void describe(ClassBuilder<WheelCollider>& c);

 private:
  friend class PhysicsWorld;
  friend class RigidbodySolver;
  float rpm_ = 0;
  bool grounded_ = false;
  bool bad_reported_ = false;
  Vec3 contact_point_;
  Vec3 heading_;
};

// Every fixed step, after the bodies have moved: trigger enter/exit between a trigger volume and any
// collider it overlaps, when at least one of the two moves (scenery against scenery never fires),
// and collision enter when a rigid body first touches a solid collider. A collider that appears
// inside a volume is heard at the next step; one disabled, removed or deactivated while inside
// gives its exit at once. Bodies rest on the ground plane and on boxes that are scenery or
// kinematic; two bodies hear each other touch but do not push each other apart.
class PhysicsWorld : public System {
 public:
  explicit PhysicsWorld(App& app);
  ~PhysicsWorld() override;
  int order() const override { return -100; }

  // Closest hit along the ray within max_distance, skipping trigger volumes.
  std::optional<RaycastHit> raycast(const Ray& ray,
                                    float max_distance = std::numeric_limits<float>::infinity()) const;
  // Every hit along the ray (triggers skipped), nearest first.
  std::vector<RaycastHit> raycast_all(const Ray& ray,
                                      float max_distance = std::numeric_limits<float>::infinity()) const;
  // Colliders overlapping a sphere (triggers included when asked), in the order they were enabled.
  std::vector<Collider*> overlap_sphere(Vec3 centre, float radius, bool include_triggers = true) const;

  Vec3 gravity{0, -9.81f, 0};
  // The street: an infinite ground plane at this height (rigid bodies rest on it).
  float ground_height = 0;
  bool ground_enabled = true;

  // Moving colliders (under a rigid body, character controller or navigation agent, or moved once
  // already) are brought up to date before every query. Others are looked at once a frame and
  // every fixed step; a script that moves one for the first time and casts at it in the same
  // frame calls this first. (A navigation agent added by code to an object whose colliders are
  // already in the world makes them moving once the object first moves.)
  void sync_transforms();

  void on_input() override;
  void fixed_step(float dt) override;
  // Of the pairs a scene's unloading parts, only the side that outlives it (on a persistent object)
  // hears the exit.
  void before_scene_unload() override;

  // Colliders taking part; for tools and tests.
  int collider_count() const;
  // Trigger pairs currently inside each other.
  int trigger_pair_count() const;

  // Used by the colliders, bodies and wheels.
  void add(Collider& c);
  void remove(Collider& c);
  void add(Rigidbody& b);
  void remove(Rigidbody& b);
  void add(WheelCollider& w);
  void remove(WheelCollider& w);

  struct Impl;

 private:
  friend class CharacterController;
  App& app_;
  std::unique_ptr<Impl> impl_;
};

}  // namespace eng
