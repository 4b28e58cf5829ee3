// Collision geometry: the box, sphere and capsule shapes colliders are made of, and the exact
// queries on them (ray casts, overlap tests, push-out) that shots, triggers and bodies rely on.
// Knows nothing about scenes or objects; callers hand in a shape, a pose and a scale.
#pragma once

#include <cmath>
#include <cstdint>
#include <limits>
#include <optional>

#include "engine/core/Math.h"

namespace eng {

// a < b ? a : b and a > b ? a : b, giving b when either is NaN (the minss/maxss rule).
inline float select_min(float a, float b) { return a < b ? a : b; }
inline float select_max(float a, float b) { return a > b ? a : b; }

// Distances closer than this (scaled by the shape's size when it is larger than one unit) count as
// touching: grazing rays hit, touching shapes overlap, so float rounding never decides a shot.
constexpr float kContactTolerance = 1e-5f;

// A ray prepared for many box tests: the reciprocal direction and which plane of each slab is met
// first are worked out once per ray. A zero component counts as +0 (reciprocal +infinity, min
// plane first) whatever its sign, which Aabb::ray_entry relies on.
struct RaySlab {
  Vec3 origin;
  Vec3 inv_direction;
  bool negative[3] = {false, false, false};
  RaySlab() = default;
  explicit RaySlab(const Ray& ray)
      : origin(ray.origin),
        inv_direction{reciprocal(ray.direction.x), reciprocal(ray.direction.y), reciprocal(ray.direction.z)},
        negative{inv_direction.x < 0, inv_direction.y < 0, inv_direction.z < 0} {}

 private:
  static float reciprocal(float d) { return d == 0 ? std::numeric_limits<float>::infinity() : 1.0f / d; }
};

struct Aabb {
  Vec3 min, max;

  // Inverted box that any merge or included point replaces.
  static Aabb empty() {
    constexpr float inf = std::numeric_limits<float>::infinity();
    return {{inf, inf, inf}, {-inf, -inf, -inf}};
  }
  static Aabb from_center_extents(Vec3 center, Vec3 half_extents) {
    return {center - half_extents, center + half_extents};
  }

  Vec3 center() const { return (min + max) * 0.5f; }
  Vec3 half_extents() const { return (max - min) * 0.5f; }
  // Ordered and finite. The ordering fails on NaN; a finite sum means no infinity (a sum that
  // overflows falls back to checking each value).
  bool is_valid() const {
    if (!(min.x <= max.x && min.y <= max.y && min.z <= max.z)) return false;
    if (std::isfinite(min.x + min.y + min.z + max.x + max.y + max.z)) return true;
    return std::isfinite(min.x) && std::isfinite(min.y) && std::isfinite(min.z) && std::isfinite(max.x) &&
           std::isfinite(max.y) && std::isfinite(max.z);
  }

  Aabb merged(const Aabb& o) const { return {vmin(min, o.min), vmax(max, o.max)}; }
  Aabb expanded(float margin) const {
    Vec3 m{margin, margin, margin};
    return {min - m, max + m};
  }
  void include(Vec3 p) {
    min = vmin(min, p);
    max = vmax(max, p);
  }

  bool contains(Vec3 p) const {
    return p.x >= min.x && p.x <= max.x && p.y >= min.y && p.y <= max.y && p.z >= min.z && p.z <= max.z;
  }
  bool contains(const Aabb& o) const {
    return o.min.x >= min.x && o.min.y >= min.y && o.min.z >= min.z && o.max.x <= max.x && o.max.y <= max.y &&
           o.max.z <= max.z;
  }
  bool overlaps(const Aabb& o) const {
    return min.x <= o.max.x && o.min.x <= max.x && min.y <= o.max.y && o.min.y <= max.y && min.z <= o.max.z &&
           o.min.z <= max.z;
  }
  float surface_area() const {
    Vec3 d = max - min;
    return 2.0f * (d.x * d.y + d.y * d.z + d.z * d.x);
  }

  // Distance along the ray at which it enters the box (0 when it starts inside), or +infinity when
  // it misses within [0, max_t]. Branch-free apart from the per-ray plane choice, for the broad phase.
  float ray_entry(const RaySlab& r, float max_t) const {
    float lo = 0.0f, hi = max_t;
    clip_slab(r.negative[0] ? max.x : min.x, r.negative[0] ? min.x : max.x, r.origin.x, r.inv_direction.x, lo,
              hi);
    clip_slab(r.negative[1] ? max.y : min.y, r.negative[1] ? min.y : max.y, r.origin.y, r.inv_direction.y, lo,
              hi);
    clip_slab(r.negative[2] ? max.z : min.z, r.negative[2] ? min.z : max.z, r.origin.z, r.inv_direction.z, lo,
              hi);
    return lo <= hi ? lo : std::numeric_limits<float>::infinity();
  }
  // Same for a plain ray; a zero-length direction never enters.
  std::optional<float> ray_entry(const Ray& ray, float max_distance) const;

  // A ray parallel to a slab and lying in one of its planes gives 0 * inf = NaN there; it touches the
  // box, so that slab must set no limit: the selections keep lo and hi when t is NaN.
  static void clip_slab(float near_plane, float far_plane, float origin, float inv, float& lo, float& hi) {
    lo = select_max((near_plane - origin) * inv, lo);
    hi = select_min((far_plane - origin) * inv, hi);
  }
};

struct Pose {
  Vec3 position;
  Quat rotation;
};

enum class ShapeKind { Box, Sphere, Capsule };

const char* shape_kind_name(ShapeKind kind);

// A collider's shape in its object's local space, as authored.
struct ShapeDesc {
  ShapeKind kind = ShapeKind::Box;
  Vec3 center;          // local offset, scaled and rotated with the object
  Vec3 size{1, 1, 1};   // box: full extents
  float radius = 0.5f;  // sphere and capsule
  float height = 2.0f;  // capsule: total height including both caps
  int axis = 1;         // capsule: 0 = X, 1 = Y, 2 = Z

  static ShapeDesc box(Vec3 size, Vec3 center = {}) {
    ShapeDesc d;
    d.kind = ShapeKind::Box;
    d.size = size;
    d.center = center;
    return d;
  }
  static ShapeDesc sphere(float radius, Vec3 center = {}) {
    ShapeDesc d;
    d.kind = ShapeKind::Sphere;
    d.radius = radius;
    d.center = center;
    return d;
  }
  static ShapeDesc capsule(float radius, float height, int axis, Vec3 center = {}) {
    ShapeDesc d;
    d.kind = ShapeKind::Capsule;
    d.radius = radius;
    d.height = height;
    d.axis = axis;
    d.center = center;
    return d;
  }
};

// A shape resolved into world space once per pose change, so queries do no trigonometry.
//   Box:     center, axes[0..2] (world directions of the local axes), half (half extents).
//   Sphere:  center, radius.
//   Capsule: center (middle of the core segment), axes[0] (segment direction), half_length (half
//            the distance between the two cap centres), radius.
struct WorldShape {
  ShapeKind kind = ShapeKind::Sphere;
  Vec3 center;
  Vec3 axes[3] = {{1, 0, 0}, {0, 1, 0}, {0, 0, 1}};
  Vec3 half;
  float radius = 0;
  float half_length = 0;

  Vec3 segment_start() const { return center - axes[0] * half_length; }
  Vec3 segment_end() const { return center + axes[0] * half_length; }
};

struct RayHit {
  float distance;
  Vec3 point;
  Vec3 normal;  // unit, pointing out of the shape
};

// How far and which way to move a shape so it stops overlapping a static one.
struct Penetration {
  Vec3 push;    // normal * depth; zero when the shapes only touch
  Vec3 normal;  // unit, from the static shape towards the moving one
  float depth;
};

// Scale rules: a box scales per axis; a sphere's radius by the largest absolute scale component; a
// capsule's radius by the larger of the two components across its axis and its height by the
// component along it. The centre offset is scaled and rotated with the object. Throws
// std::invalid_argument naming the bad field for negative or non-finite sizes, a capsule axis
// outside 0..2, or a non-finite pose or scale.
WorldShape to_world(const ShapeDesc& shape, const Pose& pose, Vec3 scale);

Aabb world_aabb(const WorldShape& shape);
Aabb world_aabb(const ShapeDesc& shape, const Pose& pose, Vec3 scale);

// Closest hit with distance <= max_distance. A ray starting inside the shape, pointing away, or with
// a zero-length direction reports no hit; one starting on the surface and going in hits at 0.
std::optional<RayHit> raycast(const WorldShape& shape, const Ray& ray, float max_distance);
std::optional<RayHit> raycast(const ShapeDesc& shape, const Pose& pose, Vec3 scale, const Ray& ray,
                              float max_distance);

// Touching counts as overlapping.
bool overlaps_sphere(const WorldShape& shape, Vec3 centre, float radius);
bool overlaps_sphere(const ShapeDesc& shape, const Pose& pose, Vec3 scale, Vec3 centre, float radius);
bool overlaps(const WorldShape& a, const WorldShape& b);
bool overlaps(const ShapeDesc& a, const Pose& pose_a, Vec3 scale_a, const ShapeDesc& b, const Pose& pose_b,
              Vec3 scale_b);

// Push-out of a moving shape from a static box (axis-aligned or oriented); nothing when they are
// apart. Throws std::invalid_argument when `static_box` is not a box.
std::optional<Penetration> penetration(const WorldShape& shape, const WorldShape& static_box);
std::optional<Penetration> penetration(const ShapeDesc& shape, const Pose& pose, Vec3 scale,
                                       const ShapeDesc& static_box, const Pose& box_pose, Vec3 box_scale);
// Push-out from the ground plane y = ground_y (everything below it is solid).
std::optional<Penetration> penetration_ground(const WorldShape& shape, float ground_y);
std::optional<Penetration> penetration_ground(const ShapeDesc& shape, const Pose& pose, Vec3 scale,
                                              float ground_y);

// Closest points between a segment and a box, exact: the squared distance to a box is piecewise
// quadratic along the segment, so each piece is minimised in closed form. Exposed for the
// character controller's sweeps as well as the capsule tests here.
struct SegmentBoxClosest {
  float t;          // parameter along the segment, 0..1
  Vec3 on_segment;  // world point
  Vec3 on_box;      // world point, equal to on_segment when the segment touches the box inside
  float distance_sq;
};
SegmentBoxClosest closest_segment_box(Vec3 p0, Vec3 p1, const WorldShape& box);

}  // namespace eng
