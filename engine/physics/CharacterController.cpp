#include <algorithm>
#include <cmath>
#include <limits>
#include <stdexcept>

#include "engine/core/App.h"
#include "engine/core/Math.h"
#include "engine/physics/PhysicsWorldImpl.h"
#include "engine/scene/GameObject.h"

namespace eng {

namespace {

using Impl = PhysicsWorld::Impl;

// A slice of a move is at most this share of the radius, so a fast move cannot jump a thin wall.
constexpr float kSliceOfRadius = 0.5f;
constexpr int kMaxMoveSlices = 64;
constexpr int kResolveRounds = 4;
// Surfaces facing down at least this much are ceilings.
constexpr float kCeiling = -0.7f;

// Takes out of `motion` whatever goes into the surface with normal `n`.
void slide(Vec3& motion, Vec3 n) {
  float into = dot(motion, n);
  if (into < 0) motion -= n * into;
}

struct Contacts {
  bool below = false;
  bool side = false;
  float side_top = -std::numeric_limits<float>::infinity();  // highest top of a box met sideways
};

}  // namespace

ShapeDesc CharacterController::shape() const { return ShapeDesc::capsule(radius, height, 1, center); }

bool CharacterController::move(Vec3 motion) {
  if (!std::isfinite(motion.x) || !std::isfinite(motion.y) || !std::isfinite(motion.z))
    throw std::invalid_argument("CharacterController on \"" + game_object().path() +
                                "\": move by a motion that is not finite");
  if (!in_world()) {
    log().debug("CharacterController on \"" + game_object().path() +
                "\": a switched-off controller does not move");
    return false;
  }
  PhysicsWorld& world = app().system<PhysicsWorld>();
  Impl& m = *world.impl_;
  m.sync_moving();
  const uint32_t self_id = static_cast<uint32_t>(entry_);
  GameObject& obj = game_object();
  const Vec3 start = obj.position();
  WorldShape cap;
  try {
    cap = world_shape();
  } catch (const std::exception& ex) {
    throw std::invalid_argument("CharacterController on \"" + obj.path() + "\": " + ex.what());
  }
  const Vec3 origin_to_center = cap.center - start;
  const float cos_slope = std::cos(std::clamp(slope_limit, 0.0f, 90.0f) * kDeg2Rad);

  // Pushes the capsule out of the ground and every solid box it overlaps, a few rounds so corners
  // settle, taking the blocked part out of `motion`.
  auto resolve = [&](WorldShape& c, Vec3& motion, Contacts& hits) {
    for (int round = 0; round < kResolveRounds; ++round) {
      bool pushed = false;
      auto meet = [&](const Penetration& p, const Impl::Entry* box) {
        if (p.normal.y >= cos_slope) {
          // Ground one can stand on lifts straight up, so standing on a slope is not sliding down it.
          if (p.depth > 0) {
            c.center.y += p.depth / p.normal.y;
            pushed = true;
          }
          hits.below = true;
          slide(motion, Vec3::up());
          return;
        }
        if (p.depth > 0) {
          c.center += p.push;
          pushed = true;
        }
        if (p.normal.y > kCeiling && box) {
          hits.side = true;
          hits.side_top = std::max(hits.side_top, box->box.max.y);
        }
        slide(motion, p.normal);
      };
      if (world.ground_enabled)
        if (auto p = penetration_ground(c, world.ground_height)) meet(*p, nullptr);
      Aabb probe = world_aabb(c).expanded(kContactSkin);
      const Impl::Entry& self = m.entries[self_id];
      m.solids.query(probe, [&](uint32_t o, int) {
        const Impl::Entry& x = m.entries[o];
        if (o == self_id || x.trigger || x.shape.kind != ShapeKind::Box || !probe.overlaps(x.box) ||
            Impl::same_mover(self, x))
          return;
        if (auto p = penetration(c, x.shape)) meet(*p, &x);
      });
      if (!pushed) break;
    }
  };

  Contacts total;
  float length = motion.length();
  int slices =
      std::clamp(static_cast<int>(std::ceil(length / (kSliceOfRadius * cap.radius))), 1, kMaxMoveSlices);
  Vec3 slice = motion / static_cast<float>(slices);
  const float foot = cap.half_length + cap.radius;
  for (int s = 0; s < slices; ++s) {
    WorldShape moved = cap;
    moved.center += slice;
    Vec3 planned = slice;
    Contacts hits;
    resolve(moved, slice, hits);
    // A kerb or a stair no higher than step_offset is climbed instead of stopping the walk.
    if (hits.side && step_offset > 0 && (hits.below || total.below || grounded_)) {
      float rise = hits.side_top - (cap.center.y + planned.y - foot);
      if (rise > 0 && rise <= step_offset) {
        WorldShape lifted = cap;
        lifted.center += planned;
        lifted.center.y += rise + 2 * kContactSkin;
        Vec3 lifted_slice = planned;
        Contacts lifted_hits;
        resolve(lifted, lifted_slice, lifted_hits);
        if (!lifted_hits.side) {
          moved = lifted;
          slice = lifted_slice;
          hits = lifted_hits;
          hits.below = true;
        }
      }
    }
    total.below = total.below || hits.below;
    cap = moved;
  }
  // Standing on something counts as grounded even when this move did not press down on it.
  if (!total.below && motion.y <= 0) {
    WorldShape probe = cap;
    probe.center.y -= 2 * kContactSkin;
    Vec3 ignored{0, -1, 0};
    Contacts hits;
    resolve(probe, ignored, hits);
    total.below = hits.below;
  }

  obj.set_position(cap.center - origin_to_center);
  float dt = time().delta;
  velocity_ = dt > 0 ? (obj.position() - start) / dt : Vec3{};
  grounded_ = total.below;
  return grounded_;
}

bool CharacterController::simple_move(Vec3 speed) {
  float dt = time().delta;
  float gravity = -9.81f;
  if (PhysicsWorld* world = app().find_system<PhysicsWorld>()) gravity = world->gravity.y;
  // Standing, only this step's pull keeps it pressed to the ground; falling, the speed builds up.
  if (grounded_) fall_speed_ = 0;
  fall_speed_ += gravity * dt;
  bool grounded = move({speed.x * dt, fall_speed_ * dt, speed.z * dt});
  if (grounded) fall_speed_ = 0;
  return grounded;
}

void CharacterController::describe(ClassBuilder<CharacterController>& c) {
  c.base<Collider>()
      .field("radius", &CharacterController::radius)
      .field("height", &CharacterController::height)
      .field("step_offset", &CharacterController::step_offset)
      .field("slope_limit", &CharacterController::slope_limit);
}

}  // namespace eng
