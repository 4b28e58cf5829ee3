/*
 * Moves an object along planned corners at a speed that ramps up and brakes, measuring distances
 * on the ground plane. set_destination() only stores a request; the next step() has the NavSystem
 * plan it and then calls move(), which also runs when nothing is pending. Enabling adds the agent
 * to that system; disabling removes it and clears path and speed, so a destination must be set
 * again after re-enabling.
 */
#include "engine/nav/NavAgent.h"

#include <cmath>

#include "engine/core/App.h"
#include "engine/core/Math.h"
#include "engine/nav/NavSystem.h"
#include "engine/scene/GameObject.h"

namespace eng {

namespace {

constexpr float kArrived = 1e-4f;

// Agents walk over the ground: distances and directions are measured on the XZ plane.
Vec3 flat(Vec3 v) { return {v.x, 0, v.z}; }
float flat_distance(Vec3 a, Vec3 b) { return flat(b - a).length(); }

}  // namespace

bool NavAgent::set_destination(Vec3 target) {
  if (!is_active_and_enabled()) {
    log().debug("NavAgent on \"" + game_object().path() +
                "\": a destination for a disabled agent is ignored");
    return false;
  }
  destination_ = target;
  // The old path stays in use until the next step, and a second call before then simply replaces
  // the target.
  pending_ = true;
  return true;
}

// Unlike drop_path() alone, this also zeroes the motion; destination_ and the stopped flag are
// kept.
void NavAgent::reset_path() {
  drop_path();
  current_speed_ = 0;
  velocity_ = {};
}

void NavAgent::warp(Vec3 pos) {
  game_object().set_position(pos);
  reset_path();
}

void NavAgent::drop_path() {
  corners_.clear();
  has_path_ = false;
  pending_ = false;
  remaining_ = 0;
}

void NavAgent::on_enable() { app().system<NavSystem>().add(*this); }

void NavAgent::on_disable() {
  // A switched-off agent forgets its path, as a character taken off the walkable area would.
  if (NavSystem* nav = app().find_system<NavSystem>()) nav->remove(*this);
  reset_path();
}

float NavAgent::path_length_from(Vec3 pos) const {
  float total = 0;
  Vec3 at = pos;
  for (Vec3 c : corners_) {
    total += flat_distance(at, c);
    at = c;
  }
  return total;
}

void NavAgent::step(float dt, NavSystem& nav) {
  if (pending_) {
    // Cleared before planning, so a plan that throws is not requested again next step.
    pending_ = false;
    corners_ = nav.plan(game_object().position(), destination_);
    has_path_ = !corners_.empty();
    if (!has_path_) remaining_ = 0;
  }
  move(dt, nav);
}

void NavAgent::move(float dt, NavSystem& nav) {
  GameObject& obj = game_object();
  const Vec3 start = obj.position();
  if (!has_path_) {
    current_speed_ = 0;
    velocity_ = {};
    return;
  }

  const float left_on_path = path_length_from(start);
  const float to_stop = left_on_path - std::max(0.0f, stopping_distance);
  float desired = 0;
  if (!stopped_ && to_stop > kArrived) {
    desired = std::max(0.0f, speed);
    // Caps the speed at the fastest that can still brake to rest in the distance left: with
    // acceleration 8 and 0.25 units to go, sqrt(2 * 8 * 0.25) is 2 units per second.
    if (auto_braking && acceleration > 0)
      desired = std::min(desired, std::sqrt(2.0f * acceleration * to_stop));
  }
  current_speed_ = acceleration > 0 ? move_towards(current_speed_, desired, acceleration * dt) : desired;

  float travel = std::min(current_speed_ * dt, std::max(0.0f, to_stop));
  Vec3 p = start;
  Vec3 dir;
  // Spends `travel` corner by corner: with 3 units to go and a corner 2 away, 1 unit is left for
  // the next leg. The last corner is not erased here, since the remaining distance is still
  // measured to it.
  while (!corners_.empty()) {
    Vec3 d = flat(corners_.front() - p);
    float len = d.length();
    // A corner underfoot would mean dividing by almost zero, so the earlier direction is kept.
    if (len > kArrived) dir = d / len;
    if (len > travel) {
      if (len > kArrived) p += dir * travel;
      break;
    }
    p.x = corners_.front().x;
    p.z = corners_.front().z;
    travel -= len;
    if (corners_.size() == 1) break;
    corners_.erase(corners_.begin());
  }

  if (auto h = nav.ground_height(p)) p.y = *h + base_offset;
  if (!(p == start)) obj.set_position(p);

  remaining_ = path_length_from(p);
  if (remaining_ - std::max(0.0f, stopping_distance) <= kArrived) {
    current_speed_ = 0;
    // Standing on the end point completes the path; stopping short of it keeps the path.
    if (remaining_ <= kArrived) drop_path();
  }
  velocity_ = dir * current_speed_;

  // `dir` is either a unit vector or zero, and 0.5 tells the two apart.
  if (update_rotation && current_speed_ > kArrived && dir.length_sq() > 0.5f) {
    Quat target = Quat::look_rotation(dir);
    obj.set_rotation(Quat::rotate_towards(obj.rotation(), target, std::max(0.0f, angular_speed) * dt));
  }
}

void NavAgent::describe(ClassBuilder<NavAgent>& c) {
  c.field("speed", &NavAgent::speed)
      .field("acceleration", &NavAgent::acceleration)
      .field("angular_speed", &NavAgent::angular_speed)
      .field("stopping_distance", &NavAgent::stopping_distance)
      .field("auto_braking", &NavAgent::auto_braking)
      .field("update_rotation", &NavAgent::update_rotation)
      .field("base_offset", &NavAgent::base_offset)
      .property("is_stopped", &NavAgent::is_stopped, &NavAgent::set_is_stopped)
      .op("stop", &NavAgent::stop)
      .op("resume", &NavAgent::resume)
      .op("reset_path", &NavAgent::reset_path);
}

}  // namespace eng
