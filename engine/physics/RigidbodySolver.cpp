/*
 * Advances one entry of the world's body table by one step and writes the result back to its
 * Rigidbody, GameObject and wheels. The step works on local copies of the velocities, v and w, and
 * passes them by reference through drive_wheels and then collide, so each stage sees the impulses
 * of the one before. MassFrame holds the rotation and centre of mass those stages measure from, so
 * it has to follow the pose from slice to slice. Bodies and wheels that fail check are left out of
 * the step.
 */
#include "engine/physics/RigidbodySolver.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <string>

#include "engine/core/App.h"
#include "engine/core/Math.h"
#include "engine/scene/GameObject.h"

namespace eng {

namespace {

using Impl = PhysicsWorld::Impl;

constexpr int kIterations = 8;
constexpr int kMaxStepSlices = 8;
// A body slower than this while touching something, for this long, goes to sleep.
constexpr float kSleepSpeed = 0.08f;
constexpr float kSleepSpin = 0.1f;
constexpr float kSleepAfter = 0.5f;
// Spin lost per second while touching, so a dropped shell stops rolling on its own.
constexpr float kContactSpinDamping = 1.0f;
// An airborne wheel slows down by this share every step.
constexpr float kFreeWheelKeep = 0.98f;

bool is_zero(Vec3 v) { return v.x == 0 && v.y == 0 && v.z == 0; }

std::string number(float v) {
  char buf[32];
  std::snprintf(buf, sizeof buf, "%g", v);
  return buf;
}

}  // namespace

// Names the first bad field only. The tests are negated comparisons so that NaN fails them;
// max_angular_velocity may be infinite, which means no cap. bad_reported_ holds the log to one
// line until a check passes, after which a new fault is reported again.
bool RigidbodySolver::check(Rigidbody& rb) {
  std::string bad;
  if (!(std::isfinite(rb.mass) && rb.mass > 0))
    bad = "mass " + number(rb.mass) + " must be a positive number";
  else if (!(std::isfinite(rb.drag) && rb.drag >= 0))
    bad = "drag " + number(rb.drag) + " must not be negative";
  else if (!(std::isfinite(rb.angular_drag) && rb.angular_drag >= 0))
    bad = "angular_drag " + number(rb.angular_drag) + " must not be negative";
  else if (!(std::isfinite(rb.friction) && rb.friction >= 0))
    bad = "friction " + number(rb.friction) + " must not be negative";
  else if (!(rb.bounciness >= 0 && rb.bounciness <= 1))
    bad = "bounciness " + number(rb.bounciness) + " must be within 0..1";
  else if (!(rb.max_angular_velocity >= 0))
    bad = "max_angular_velocity " + number(rb.max_angular_velocity) + " must not be negative";
  else if (!finite(rb.velocity) || !finite(rb.angular_velocity))
    bad = "velocity or angular_velocity is not finite";
  if (bad.empty()) {
    rb.bad_reported_ = false;
    return true;
  }
  if (!rb.bad_reported_) world_.app.log().error(world_.where(rb) + ": " + bad + "; the body stands still");
  rb.bad_reported_ = true;
  return false;
}

// Works like the check for bodies. The radius has to be above zero because drive, brake and rpm
// all divide by it.
bool RigidbodySolver::check(WheelCollider& w) {
  std::string bad;
  if (!(std::isfinite(w.radius) && w.radius > 0))
    bad = "radius " + number(w.radius) + " must be a positive number";
  else if (!(std::isfinite(w.suspension_distance) && w.suspension_distance >= 0))
    bad = "suspension_distance " + number(w.suspension_distance) + " must not be negative";
  else if (!(std::isfinite(w.spring_frequency) && w.spring_frequency > 0))
    bad = "spring_frequency " + number(w.spring_frequency) + " must be a positive number";
  else if (!(std::isfinite(w.damping_ratio) && w.damping_ratio >= 0))
    bad = "damping_ratio " + number(w.damping_ratio) + " must not be negative";
  else if (!(std::isfinite(w.forward_grip) && w.forward_grip >= 0 && std::isfinite(w.sideways_grip) &&
             w.sideways_grip >= 0))
    bad = "forward_grip and sideways_grip must not be negative";
  else if (!std::isfinite(w.motor_torque) || !std::isfinite(w.brake_torque) || !std::isfinite(w.steer_angle))
    bad = "motor_torque, brake_torque and steer_angle must be finite";
  if (bad.empty()) {
    w.bad_reported_ = false;
    return true;
  }
  if (!w.bad_reported_) world_.app.log().error(world_.where(w) + ": " + bad + "; the wheel is left out");
  w.bad_reported_ = true;
  return false;
}

void RigidbodySolver::step(uint32_t index, float dt) {
  Body& b = world_.bodies[index];
  Rigidbody& rb = *b.body;
  GameObject& obj = rb.game_object();
  // Pushes last one step. Each path clears them except the sleeping return, which is taken only
  // when they are all zero.
  auto clear_pushes = [&] {
    rb.force_ = rb.torque_ = rb.accel_ = rb.angular_accel_ = rb.torque_impulse_ = {};
  };
  if (rb.is_kinematic) {
    // Moved by script: nothing to integrate; it starts awake when it is made dynamic again.
    clear_pushes();
    rb.sleeping_ = false;
    rb.still_time_ = 0;
    b.touching = false;
    // Scripted moves are taken as seen, so they don't count as an outside move on the first
    // dynamic step.
    rb.written_version_ = obj.transform_version();
    return;
  }
  if (!check(rb)) {
    clear_pushes();
    return;
  }
  bool pushed = !is_zero(rb.force_) || !is_zero(rb.torque_) || !is_zero(rb.accel_) ||
                !is_zero(rb.angular_accel_) || !is_zero(rb.torque_impulse_);
  // The stored version is the one this solver left behind, so a difference means something else
  // changed the transform since.
  bool moved = obj.transform_version() != rb.written_version_;
  if (rb.sleeping_) {
    // Falling asleep zeroes both velocities, so a value here was written from outside and has to
    // wake the body.
    if (!pushed && !moved && is_zero(rb.velocity) && is_zero(rb.angular_velocity)) return;
    rb.sleeping_ = false;
    rb.still_time_ = 0;
  }

  MassFrame f;
  f.rotation = obj.rotation();
  f.com = obj.position() + f.rotation * b.com_offset;
  f.inv_mass = 1.0f / rb.mass;
  Vec3 inertia = box_inertia(b.half_extents, rb.mass);
  // Zero inverse inertia stands for a body no torque can turn.
  f.inv_inertia = rb.freeze_rotation ? Vec3{} : Vec3{1 / inertia.x, 1 / inertia.y, 1 / inertia.z};

  Vec3 v = rb.velocity;
  Vec3 w = rb.freeze_rotation ? Vec3{} : rb.angular_velocity;
  Vec3 g = rb.use_gravity ? settings_.gravity : Vec3{};
  // Only the force is divided by mass: 10 on mass 2 over 0.02 s adds 0.1, while an acceleration of
  // 10 adds 0.2.
  v += (g + rb.force_ * f.inv_mass + rb.accel_) * dt;
  w += f.apply_inv_inertia(rb.torque_ * dt + rb.torque_impulse_) + rb.angular_accel_ * dt;
  clear_pushes();
  // Runs after gravity and pushes so that the dampers and tyres answer the velocity the body is
  // about to move with.
  drive_wheels(index, f, v, w, dt);
  // This form stays between 0 and 1 however large the drag, so it can't reverse the motion: drag
  // 50 at 0.02 s halves the speed.
  v *= 1.0f / (1.0f + rb.drag * dt);
  w *= 1.0f / (1.0f + rb.angular_drag * dt);
  // angular_accel_ was added without going through the inverse inertia, so a frozen body may have
  // picked up spin.
  if (rb.freeze_rotation) w = {};
  float spin = w.length();
  if (spin > rb.max_angular_velocity) {
    w *= rb.max_angular_velocity / spin;
    spin = rb.max_angular_velocity;
  }
  // Taken before collide changes v, so it holds the speed the body arrives with.
  b.impact_velocity = v;

  // Slices short enough that the body never moves more than half its thinnest size in one.
  float thinnest = std::max(std::min(b.half_extents.x, std::min(b.half_extents.y, b.half_extents.z)), 0.01f);
  // At 10 m/s, 0.02 s and a half size of 0.08 the move is 0.2, or 2.5 half sizes, giving 3 slices.
  // At 60 m/s it would take 15, but the cap holds it to 8 longer ones.
  int slices = std::clamp(static_cast<int>(std::ceil(v.length() * dt / thinnest)), 1, kMaxStepSlices);
  float h = dt / static_cast<float>(slices);
  // collide only ever sets this flag, so a contact in one slice counts for the whole step.
  b.touching = false;
  Quat rot = f.rotation;
  for (int s = 0; s < slices; ++s) {
    f.com += v * h;
    spin = w.length();
    if (spin > 0) {
      // The turn is multiplied on the left because w is in world space, and the body turns about
      // its centre of mass, not its origin.
      rot = (Quat::angle_axis(spin * h * kRad2Deg, w / spin) * rot).normalized();
      f.rotation = rot;
    }
    // The object has to be moved before collide, which asks the colliders for their world shapes.
    obj.set_position_and_rotation(f.com - rot * b.com_offset, rot);
    Vec3 push = collide(b, f, v, w);
    if (!is_zero(push)) {
      // The push corrects the position alone; v is not raised by it, so getting out of an overlap
      // adds no speed.
      f.com += push;
      obj.set_position(f.com - rot * b.com_offset);
    }
    if (b.touching) w *= 1.0f / (1.0f + kContactSpinDamping * h);
  }
  rb.velocity = v;
  rb.angular_velocity = w;
  // Tyres roll with the ground under them: their speed is the body's at the wheel, along the heading.
  for (WheelCollider* wheel : b.wheels)
    if (wheel->grounded_)
      wheel->rpm_ = dot(f.velocity_at(wheel->game_object().position(), v, w), wheel->heading_) /
                    (2 * kPi * wheel->radius) * 60.0f;

  // Touching is required, so a body hanging for a moment at the top of a throw doesn't fall asleep
  // in mid-air.
  if (b.touching && v.length_sq() < kSleepSpeed * kSleepSpeed && w.length_sq() < kSleepSpin * kSleepSpin) {
    rb.still_time_ += dt;
    if (rb.still_time_ >= kSleepAfter) {
      rb.sleeping_ = true;
      rb.velocity = {};
      rb.angular_velocity = {};
    }
  } else {
    rb.still_time_ = 0;
  }
  // Records this step's own moves, otherwise the next step would take them for outside ones and
  // keep waking the body.
  rb.written_version_ = obj.transform_version();
}

// Builds the contact list afresh over all the body's colliders, then solves them together. With no
// contacts v, w and touching are left as they were.
Vec3 RigidbodySolver::collide(Body& b, const MassFrame& f, Vec3& v, Vec3& w) {
  ContactSolver& contacts = world_.contacts;
  contacts.clear();
  for (uint32_t id : b.colliders) {
    const Impl::Entry& e = world_.entries[id];
    WorldShape s;
    try {
      s = e.collider->world_shape();
    } catch (const std::exception&) {
      continue;  // reported by the world when it refreshes the collider
    }
    if (settings_.ground_enabled)
      if (auto p = penetration_ground(s, settings_.ground_height))
        contacts.add_ground(s, settings_.ground_height, *p);
    Aabb probe = world_aabb(s).expanded(kContactSkin);
    world_.solids.query(probe, [&](uint32_t o, int) {
      const Impl::Entry& x = world_.entries[o];
      // Boxes only, because penetration throws for any other static shape.
      if (x.trigger || x.shape.kind != ShapeKind::Box || !probe.overlaps(x.box) || Impl::same_mover(e, x))
        return;
      // Only scenery and kinematic boxes push; other bodies are felt as collisions only.
      if (x.body != Impl::kNone && !world_.bodies[x.body].body->is_kinematic) return;
      if (auto p = penetration(s, x.shape)) contacts.add_box(s, x.shape, *p);
    });
  }
  if (contacts.empty()) return {};
  b.touching = true;
  contacts.solve(f, v, w, b.body->friction, b.body->bounciness, kIterations);
  return contacts.push();
}

// Each wheel is a ray from its anchor down the body's own up axis. Wheels are handled in turn on
// the same v and w, so a later one feels the impulses of those before it.
void RigidbodySolver::drive_wheels(uint32_t index, const MassFrame& f, Vec3& v, Vec3& w, float dt) {
  Body& b = world_.bodies[index];
  if (b.wheels.empty()) return;
  // Wheels in the air still count: 1200 on four wheels is 300 each, whether or not all of them
  // touch.
  float share = b.body->mass / static_cast<float>(b.wheels.size());
  Vec3 up = f.rotation * Vec3::up();
  Vec3 forward = f.rotation * Vec3::forward();
  for (WheelCollider* wheel : b.wheels) {
    if (!check(*wheel)) {
      wheel->grounded_ = false;
      continue;
    }
    Vec3 anchor = wheel->game_object().position();
    float reach = wheel->suspension_distance + wheel->radius;
    float distance = reach;
    bool hit = false;
    Vec3 normal, point;
    // With the body on its side or upside down the ray can't reach the ground below, and the
    // division by up.y would blow up.
    if (settings_.ground_enabled && up.y > 1e-3f) {
      // Distance along the tilted ray, not height: 0.8 above the ground with up.y 0.8 gives 1.
      float t = (anchor.y - settings_.ground_height) / up.y;
      if (t >= 0 && t <= distance) {
        hit = true;
        distance = t;
        normal = Vec3::up();
        point = anchor - up * t;
      }
    }
    if (auto h = world_.solid_ray({anchor, -up}, distance, index);
        h && (!hit || h->second.distance < distance)) {
      hit = true;
      distance = h->second.distance;
      normal = h->second.normal;
      point = h->second.point;
    }
    wheel->grounded_ = hit;
    if (!hit) {
      wheel->rpm_ *= kFreeWheelKeep;
      continue;
    }
    wheel->contact_point_ = point;

    // The spring and damper hold the body up; the impulse they give is what the tyre can grip with.
    // The damper can at most stop the wheel closing in (taken whole it would throw the body back
    // out at the stiff settings), and a wheel pressed past its travel meets the body's frame.
    float compression = reach - distance;
    // Positive while the anchor moves into the surface.
    float closing = -dot(f.velocity_at(anchor, v, w), normal);
    float stop = std::max(closing, 0.0f) * f.effective_mass(anchor, normal);
    float omega = 2 * kPi * wheel->spring_frequency;
    float travel = std::min(compression, wheel->suspension_distance);
    // The stiffness is share * omega squared. With a share of 300 at 1.5 Hz it is about 26,600, so
    // 0.1 of travel over 0.02 s gives an impulse near 53.
    float spring = share * omega * omega * travel * dt;
    // The lower bound keeps spring plus damper from going below zero, so a rebounding wheel never
    // pulls the body down.
    float damper = std::clamp(2 * wheel->damping_ratio * share * omega * closing * dt, -spring, stop);
    float load = spring + damper;
    if (compression > wheel->suspension_distance) load = std::max(load, stop);
    f.apply_impulse(anchor, normal * load, v, w);

    Vec3 heading = Quat::angle_axis(wheel->steer_angle, up) * forward;
    // Flattened into the surface so that drive and brake don't lift the body or press it down on a
    // slope.
    heading = (heading - normal * dot(heading, normal)).normalized();
    Vec3 side = cross(normal, heading).normalized();
    float forward_limit = wheel->forward_grip * load;

    // Torque over radius is force, and dt makes it an impulse: 200 at radius 0.4 over 0.02 s is
    // 10. Beyond the grip limit the rest is lost.
    float drive = std::clamp(wheel->motor_torque / wheel->radius * dt, -forward_limit, forward_limit);
    f.apply_impulse(anchor, heading * drive, v, w);

    if (wheel->brake_torque > 0) {
      float along = dot(f.velocity_at(anchor, v, w), heading);
      float to_stop = std::fabs(along) * f.effective_mass(anchor, heading);
      // to_stop keeps a strong brake from pushing the wheel backwards.
      float brake = std::min({wheel->brake_torque / wheel->radius * dt, to_stop, forward_limit});
      f.apply_impulse(anchor, heading * (along > 0 ? -brake : brake), v, w);
    }

    float slip = dot(f.velocity_at(anchor, v, w), side);
    float side_limit = wheel->sideways_grip * load;
    // Cancels the whole sideways slip if the grip allows; otherwise the tyre slides with what is
    // left.
    float grip = std::clamp(-slip * f.effective_mass(anchor, side), -side_limit, side_limit);
    f.apply_impulse(anchor, side * grip, v, w);

    // Kept for step, which sets rpm_ once contacts are solved: 10 m/s on radius 0.5 is about 191.
    wheel->heading_ = heading;
  }
}

}  // namespace eng
