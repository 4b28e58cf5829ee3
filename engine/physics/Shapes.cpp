/*
 * Turns collider descriptions into world shapes and answers questions about them: bounds, ray
 * hits, overlaps and push-outs. The forms that take a ShapeDesc go through to_world, which
 * validates and applies the scale, and pass the WorldShape on to the form that does the work.
 * Spheres and capsules are handled as a core segment with a radius, boxes by separating axes, and
 * penetration moves from the first method to the second once a core reaches the box. Tolerances
 * grow with shape size, so shapes that just touch still count as in contact. No state is kept
 * between calls.
 */
#include "engine/physics/Shapes.h"

#include <cstdio>
#include <stdexcept>
#include <string>
#include <utility>

namespace eng {

namespace {

// Sizes below 1 share one fixed tolerance, since coordinates have rounding error however small the
// shape; a size of 50 gets fifty times that.
float size_tolerance(float size) { return kContactTolerance * std::max(1.0f, size); }

float max_component(Vec3 v) { return std::max(v.x, std::max(v.y, v.z)); }
Vec3 vabs(Vec3 v) { return {std::fabs(v.x), std::fabs(v.y), std::fabs(v.z)}; }

std::string format_vec(Vec3 v) {
  char buf[96];
  std::snprintf(buf, sizeof buf, "(%g, %g, %g)", v.x, v.y, v.z);
  return buf;
}

[[noreturn]] void fail(const std::string& what) { throw std::invalid_argument(what); }

// Names the first bad field; only reached once the quick check below has found a problem.
[[noreturn]] void report_invalid(const ShapeDesc& s, const Pose& pose, Vec3 scale) {
  std::string kind = shape_kind_name(s.kind);
  if (!finite(s.center)) fail(kind + " collider: center " + format_vec(s.center) + " is not finite");
  if (!finite(pose.position))
    fail(kind + " collider: position " + format_vec(pose.position) + " is not finite");
  const Quat& q = pose.rotation;
  if (!(std::isfinite(q.x) && std::isfinite(q.y) && std::isfinite(q.z) && std::isfinite(q.w)))
    fail(kind + " collider: rotation is not finite");
  if (!finite(scale)) fail(kind + " collider: scale " + format_vec(scale) + " is not finite");
  // The shared fields have passed by now, so the fault lies in the kind's own. Every case ends in
  // a throw, so none runs into the next.
  switch (s.kind) {
    case ShapeKind::Box:
      fail("box collider: size " + format_vec(s.size) + " must be finite and not negative");
    case ShapeKind::Sphere:
      fail("sphere collider: radius " + std::to_string(s.radius) + " must be finite and not negative");
    case ShapeKind::Capsule:
      if (!std::isfinite(s.radius) || s.radius < 0)
        fail("capsule collider: radius " + std::to_string(s.radius) + " must be finite and not negative");
      if (!std::isfinite(s.height) || s.height < 0)
        fail("capsule collider: height " + std::to_string(s.height) + " must be finite and not negative");
      fail("capsule collider: axis " + std::to_string(s.axis) + " is not 0 (X), 1 (Y) or 2 (Z)");
  }
  fail("collider: unknown shape kind " + std::to_string(static_cast<int>(s.kind)));
}

// Runs for every moving collider every frame, so the common case is a few compares: a sum is
// finite only if every term is (an overflowing sum just takes the slow path and passes there).
void validate(const ShapeDesc& s, const Pose& pose, Vec3 scale) {
  const Quat& q = pose.rotation;
  float sum = s.center.x + s.center.y + s.center.z + pose.position.x + pose.position.y + pose.position.z +
              q.x + q.y + q.z + q.w + scale.x + scale.y + scale.z;
  bool ok = std::isfinite(sum) ||
            (finite(s.center) && finite(pose.position) && finite(scale) && std::isfinite(q.x) &&
             std::isfinite(q.y) && std::isfinite(q.z) && std::isfinite(q.w));
  switch (s.kind) {
    case ShapeKind::Box:
      // The >= tests refuse NaN as well as negatives, and finite then refuses infinity. Zero is
      // allowed, so a box may be flat.
      ok = ok && s.size.x >= 0 && s.size.y >= 0 && s.size.z >= 0 && finite(s.size);
      break;
    case ShapeKind::Sphere:
      ok = ok && s.radius >= 0 && std::isfinite(s.radius);
      break;
    case ShapeKind::Capsule:
      ok = ok && s.radius >= 0 && std::isfinite(s.radius) && s.height >= 0 && std::isfinite(s.height) &&
           s.axis >= 0 && s.axis <= 2;
      break;
    default:
      ok = false;
  }
  if (!ok) report_invalid(s, pose, scale);
}

// The axes are unit length and at right angles, so dot products undo the rotation without a matrix
// inverse.
Vec3 to_local(const WorldShape& box, Vec3 p) {
  Vec3 m = p - box.center;
  return {dot(m, box.axes[0]), dot(m, box.axes[1]), dot(m, box.axes[2])};
}
// A direction has no position, so the centre is not subtracted.
Vec3 to_local_dir(const WorldShape& box, Vec3 v) {
  return {dot(v, box.axes[0]), dot(v, box.axes[1]), dot(v, box.axes[2])};
}
Vec3 from_local(const WorldShape& box, Vec3 l) {
  return box.center + box.axes[0] * l.x + box.axes[1] * l.y + box.axes[2] * l.z;
}

// Size used to scale tolerances: the largest extent of the shape.
float shape_size(const WorldShape& s) {
  switch (s.kind) {
    case ShapeKind::Box:
      return max_component(s.half);
    case ShapeKind::Sphere:
      return s.radius;
    case ShapeKind::Capsule:
      return s.radius + s.half_length;
  }
  return 1.0f;
}

// One slab of a box in its own frame. False when the ray runs parallel outside it and so can
// never enter; otherwise narrows [tmin, tmax] and records the axis the ray enters through last.
bool clip_box_slab(float o, float d, float h, float tol, int axis, float& tmin, float& tmax,
                   int& entry_axis) {
  // Dividing by a component this small would give huge or NaN distances. A parallel ray sliding
  // along a face within tol still counts as inside the slab.
  if (std::fabs(d) < 1e-12f) return std::fabs(o) <= h + tol;
  float inv = 1.0f / d;
  // For h 1, o -3 and d 1 the planes are met at 2 and 4. A negative d swaps the two, which the min
  // and max below put right.
  float t1 = (-h - o) * inv, t2 = (h - o) * inv;
  float t_in = select_min(t1, t2), t_out = select_max(t1, t2);
  if (t_in > tmin) {
    tmin = t_in;
    entry_axis = axis;
  }
  tmax = select_min(t_out, tmax);
  return true;
}

// In the box's own frame the box is where three slabs meet, so the ray is inside from the latest
// entry to the earliest exit. d must be unit length for the distance to be in world units.
std::optional<RayHit> ray_box(const WorldShape& b, Vec3 o, Vec3 d, float max_t) {
  Vec3 lo = to_local(b, o);
  Vec3 ld = to_local_dir(b, d);
  float tol = size_tolerance(max_component(b.half));
  // Starting at minus infinity lets a negative entry show. An entry behind the origin means the
  // ray starts inside or the box lies behind it, and neither is a hit.
  float tmin = -kInf, tmax = kInf;
  int entry_axis = -1;
  if (!clip_box_slab(lo.x, ld.x, b.half.x, tol, 0, tmin, tmax, entry_axis) ||
      !clip_box_slab(lo.y, ld.y, b.half.y, tol, 1, tmin, tmax, entry_axis) ||
      !clip_box_slab(lo.z, ld.z, b.half.z, tol, 2, tmin, tmax, entry_axis))
    return std::nullopt;
  // A unit direction always has a component of at least 1/sqrt(3), so entry_axis is set.
  if (entry_axis < 0 || tmax < tmin - tol || tmin < -tol) return std::nullopt;
  // An origin resting on a face can give an entry slightly below zero; it is reported as a hit at
  // distance 0.
  float t = std::max(tmin, 0.0f);
  if (t > max_t) return std::nullopt;
  // The normal faces against the ray: moving along +x it enters through the -x face.
  float along = entry_axis == 0 ? ld.x : (entry_axis == 1 ? ld.y : ld.z);
  Vec3 n = along > 0 ? -b.axes[entry_axis] : b.axes[entry_axis];
  return RayHit{t, o + d * t, n};
}

// d must be unit length. From (-5, 0, 0) along +x towards a unit sphere at the origin, b is -5, q
// is zero and the hit is at 5 - 1 = 4.
std::optional<RayHit> ray_sphere(Vec3 c, float r, Vec3 o, Vec3 d, float max_t) {
  Vec3 m = o - c;
  float b = dot(m, d);
  float tol = size_tolerance(r);
  float mm = dot(m, m);
  float r_in = r - tol;
  if (r_in > 0 && mm < r_in * r_in) return std::nullopt;  // starts inside
  if (b > 0) return std::nullopt;                         // on or outside, heading away
  // Closest approach measured from the centre keeps tangent rays exact even far away.
  Vec3 q = m - d * b;
  float q2 = dot(q, q);
  float r_out = r + tol;
  if (q2 > r_out * r_out) return std::nullopt;
  // A ray passing between r and r + tol has a negative value under the root; raising it to zero
  // puts the hit at the closest approach.
  float t = std::max(-b - std::sqrt(std::max(r * r - q2, 0.0f)), 0.0f);
  if (t > max_t) return std::nullopt;
  Vec3 p = o + d * t;
  Vec3 n = (p - c).normalized();
  if (n.length_sq() == 0) n = -d;  // zero-radius sphere hit dead centre
  return RayHit{t, p, n};
}

std::optional<RayHit> ray_capsule(const WorldShape& s, Vec3 o, Vec3 d, float max_t) {
  float hl = s.half_length, r = s.radius;
  // Without a straight part the two cap centres coincide, so one sphere test is enough.
  if (hl <= 0) return ray_sphere(s.center, r, o, d, max_t);
  Vec3 u = s.axes[0];
  Vec3 m = o - s.center;
  float tol = size_tolerance(r + hl);
  float mu = dot(m, u);
  // Runs from the nearest point of the core segment to the origin, so its length compared with the
  // radius tells whether the ray starts inside.
  Vec3 off = m - u * std::clamp(mu, -hl, hl);
  float r_in = r - tol;
  if (r_in > 0 && dot(off, off) < r_in * r_in) return std::nullopt;  // starts inside

  // With the origin outside, the first hit on the capsule is the first hit on any of its parts:
  // the side of the cylinder between the caps, or one of the two cap spheres.
  std::optional<RayHit> best;
  float du = dot(d, u);
  // Removing the part along the axis leaves a flat problem: a ray against a circle of radius r.
  Vec3 mp = m - u * mu;
  Vec3 dp = d - u * du;
  float a = dot(dp, dp);
  // A ray along the axis can't cross the side, only the caps.
  if (a > 1e-12f) {
    float tc = -dot(mp, dp) / a;
    Vec3 q = mp + dp * tc;
    float q2 = dot(q, q);
    float r_out = r + tol;
    if (q2 <= r_out * r_out) {
      // dp is not unit length, so the half chord is divided by its length, here as a under the
      // root. That keeps t in units of d.
      float t = tc - std::sqrt(std::max(r * r - q2, 0.0f) / a);
      if (t >= -tol) {
        t = std::max(t, 0.0f);
        float along = mu + du * t;
        // The side test is against an endless cylinder, so a hit past either end is dropped and
        // left to the caps.
        if (std::fabs(along) <= hl && t <= max_t) {
          Vec3 radial = mp + dp * t;
          best = RayHit{t, o + d * t, radial.normalized()};
        }
      }
    }
  }
  for (float end : {-hl, hl}) {
    // Searching no further than the best hit so far lets a cap replace it only when it is nearer.
    float limit = best ? best->distance : max_t;
    if (auto h = ray_sphere(s.center + u * end, r, o, d, limit)) {
      if (!best || h->distance < best->distance) best = h;
    }
  }
  return best;
}

// Squared distance between segments p1q1 and p2q2.
float segment_segment_distance_sq(Vec3 p1, Vec3 q1, Vec3 p2, Vec3 q2) {
  // s and t run from 0 to 1 along the two segments. The nearest points of the endless lines come
  // first, then they are pulled back inside the segments.
  Vec3 d1 = q1 - p1, d2 = q2 - p2, r = p1 - p2;
  float a = dot(d1, d1), e = dot(d2, d2), f = dot(d2, r);
  constexpr float eps = 1e-20f;
  float s = 0, t = 0;
  // A segment shorter than about 1e-10 is handled as a point, which is how a sphere comes in;
  // dividing by its squared length would fail.
  if (a <= eps && e <= eps) {
    s = t = 0;
  } else if (a <= eps) {
    t = clamp01(f / e);
  } else {
    float c = dot(d1, r);
    if (e <= eps) {
      s = clamp01(-c / a);
    } else {
      float b = dot(d1, d2);
      float denom = a * e - b * b;
      // Parallel segments: any s works, the clamping below finds the matching t.
      s = denom > 1e-12f * a * e ? clamp01((b * f - c * e) / denom) : 0.0f;
      t = (b * s + f) / e;
      // Once t is held at an end, the old s no longer matches it, so s is found again as the
      // nearest point to that end.
      if (t < 0) {
        t = 0;
        s = clamp01(-c / a);
      } else if (t > 1) {
        t = 1;
        s = clamp01((b - c) / a);
      }
    }
  }
  Vec3 diff = (p1 + d1 * s) - (p2 + d2 * t);
  return dot(diff, diff);
}

// Smallest overlap of `mover` (box, or the core segment of a sphere/capsule widened by its radius)
// and `box` along the separating-axis candidates, with the axis pointing from box to mover.
// These axes are the face normals of the Minkowski difference, so the smallest overlap is the
// exact push-out whenever the cores intersect.
struct SatResult {
  bool separated;
  float overlap;
  Vec3 axis;
};

// Stops at the first axis with a gap wider than tol. In that result only separated has meaning;
// overlap and axis are whatever the earlier axes left.
SatResult sat(const WorldShape& mover, const WorldShape& box, float tol) {
  Vec3 t = mover.center - box.center;
  bool mover_is_box = mover.kind == ShapeKind::Box;
  float mover_radius = mover_is_box ? 0.0f : mover.radius;
  SatResult best{false, kInf, Vec3::up()};
  // Edge-edge axes win only when clearly better, so resting contacts keep their face normal.
  float face_best = kInf;
  // Returns false only when the axis separates the shapes, which ends the search.
  auto test = [&](Vec3 axis, bool is_face) {
    float len2 = axis.length_sq();
    if (len2 < 1e-12f) return true;  // parallel edges: covered by the face axes
    Vec3 l = axis / std::sqrt(len2);
    // Half the box's shadow on the axis. A box with halves of 1, turned 45 degrees about an edge
    // direction, covers about 1.41 instead of 1.
    float rb = box.half.x * std::fabs(dot(l, box.axes[0])) + box.half.y * std::fabs(dot(l, box.axes[1])) +
               box.half.z * std::fabs(dot(l, box.axes[2]));
    // A radius reaches equally far in every direction, so it is added whole whatever the axis.
    float ra = mover_radius;
    if (mover_is_box) {
      ra += mover.half.x * std::fabs(dot(l, mover.axes[0])) +
            mover.half.y * std::fabs(dot(l, mover.axes[1])) + mover.half.z * std::fabs(dot(l, mover.axes[2]));
    } else {
      ra += mover.half_length * std::fabs(dot(l, mover.axes[0]));
    }
    float dist = dot(t, l);
    float overlap = ra + rb - std::fabs(dist);
    if (overlap < -tol) {
      best.separated = true;
      return false;
    }
    if (is_face) face_best = std::min(face_best, overlap);
    // If the best face overlap is 0.1, an edge axis has to come in under 0.095 less tol. Without
    // that margin, rounding could flip a resting box between a face normal and an edge normal.
    bool better =
        is_face ? overlap < best.overlap : overlap < std::min(best.overlap, face_best * 0.95f - tol);
    if (better) {
      best.overlap = overlap;
      // Turned to point from the box to the mover, so moving the mover along it separates them.
      best.axis = dist < 0 ? -l : l;
    }
    return true;
  };
  // Face axes go first because the edge test compares against face_best. Two boxes need up to 15
  // axes: three faces each and nine edge pairs.
  for (int i = 0; i < 3; ++i)
    if (!test(box.axes[i], true)) return best;
  if (mover_is_box) {
    for (int i = 0; i < 3; ++i)
      if (!test(mover.axes[i], true)) return best;
    for (int i = 0; i < 3; ++i)
      for (int j = 0; j < 3; ++j)
        if (!test(cross(mover.axes[i], box.axes[j]), false)) return best;
  } else if (mover.half_length > 0) {
    for (int i = 0; i < 3; ++i)
      if (!test(cross(mover.axes[0], box.axes[i]), false)) return best;
  }
  return best;
}

std::optional<Penetration> make_penetration(Vec3 normal, float depth) {
  // Shapes within tolerance but not quite touching have a negative depth; as zero they stay a
  // contact that pushes nothing.
  depth = std::max(depth, 0.0f);
  return Penetration{normal * depth, normal, depth};
}

}  // namespace

// The direction is made unit length first, so the distance is in world units however long the
// given vector is. The negated tests turn NaN and a zero direction into a miss.
std::optional<float> Aabb::ray_entry(const Ray& ray, float max_distance) const {
  float len2 = ray.direction.length_sq();
  if (!(len2 > 1e-24f) || !(max_distance >= 0)) return std::nullopt;
  Ray unit{ray.origin, ray.direction / std::sqrt(len2)};
  float t = ray_entry(RaySlab(unit), max_distance);
  if (!(t <= max_distance)) return std::nullopt;
  return t;
}

const char* shape_kind_name(ShapeKind kind) {
  switch (kind) {
    case ShapeKind::Box:
      return "box";
    case ShapeKind::Sphere:
      return "sphere";
    case ShapeKind::Capsule:
      return "capsule";
  }
  return "unknown";
}

// Every ShapeDesc passes through here, so the functions working on a WorldShape can count on
// checked sizes and unit axes.
WorldShape to_world(const ShapeDesc& s, const Pose& pose, Vec3 scale) {
  validate(s, pose, scale);
  Quat q = pose.rotation;
  float n2 = q.x * q.x + q.y * q.y + q.z * q.z + q.w * q.w;
  // Skips the square root for the usual unit quaternion. Drift has to be corrected, since the
  // matrix below has unit columns only for a unit quaternion.
  if (std::fabs(n2 - 1.0f) > 1e-6f) q = q.normalized();
  // Columns of the rotation matrix: the world directions of the local axes.
  float xx = q.x * q.x, yy = q.y * q.y, zz = q.z * q.z;
  float xy = q.x * q.y, xz = q.x * q.z, yz = q.y * q.z;
  float wx = q.w * q.x, wy = q.w * q.y, wz = q.w * q.z;
  Vec3 axes[3] = {{1 - 2 * (yy + zz), 2 * (xy + wz), 2 * (xz - wy)},
                  {2 * (xy - wz), 1 - 2 * (xx + zz), 2 * (yz + wx)},
                  {2 * (xz + wy), 2 * (yz - wx), 1 - 2 * (xx + yy)}};
  // Sizes take the scale without its sign, while the centre offset keeps it, so a mirrored object
  // moves its collider to the other side without a negative size.
  Vec3 a = vabs(scale);
  WorldShape w;
  w.kind = s.kind;
  Vec3 offset = mul(s.center, scale);
  w.center = pose.position + axes[0] * offset.x + axes[1] * offset.y + axes[2] * offset.z;
  switch (s.kind) {
    case ShapeKind::Box:
      for (int i = 0; i < 3; ++i) w.axes[i] = axes[i];
      w.half = mul(s.size, a) * 0.5f;
      break;
    case ShapeKind::Sphere:
      // A sphere can't stretch, so the largest scale wins: radius 0.5 under (1, 2, 1) becomes 1.
      w.radius = s.radius * max_component(a);
      break;
    case ShapeKind::Capsule: {
      // k is the capsule's long axis, and i and j follow in cyclic order, which keeps the frame
      // right-handed: Y gives k 1, i 2, j 0.
      int k = s.axis, i = (k + 1) % 3, j = (k + 2) % 3;
      w.radius = s.radius * std::max(a[i], a[j]);
      // The height includes both caps. Height 2 with radius 0.5 leaves a half length of 0.5;
      // height 0.8 leaves nothing and the capsule becomes a sphere.
      w.half_length = std::max(0.0f, s.height * a[k] * 0.5f - w.radius);
      w.axes[0] = axes[k];
      w.axes[1] = axes[i];
      w.axes[2] = axes[j];
      break;
    }
  }
  return w;
}

Aabb world_aabb(const WorldShape& s) {
  switch (s.kind) {
    case ShapeKind::Box: {
      // Each box axis adds its share to each world direction, which gives the tightest upright box
      // around a turned one.
      Vec3 e = vabs(s.axes[0]) * s.half.x + vabs(s.axes[1]) * s.half.y + vabs(s.axes[2]) * s.half.z;
      return Aabb::from_center_extents(s.center, e);
    }
    case ShapeKind::Sphere:
      return Aabb::from_center_extents(s.center, {s.radius, s.radius, s.radius});
    case ShapeKind::Capsule: {
      Vec3 e = vabs(s.axes[0]) * s.half_length + Vec3{s.radius, s.radius, s.radius};
      return Aabb::from_center_extents(s.center, e);
    }
  }
  return Aabb::from_center_extents(s.center, {});
}

Aabb world_aabb(const ShapeDesc& shape, const Pose& pose, Vec3 scale) {
  return world_aabb(to_world(shape, pose, scale));
}

std::optional<RayHit> raycast(const WorldShape& s, const Ray& ray, float max_distance) {
  float len2 = ray.direction.length_sq();
  if (!(len2 > 1e-24f) || !(max_distance >= 0)) return std::nullopt;
  Vec3 d = ray.direction;
  // A direction that is already unit length keeps its exact values and skips the square root.
  if (std::fabs(len2 - 1.0f) > 1e-6f) d = d / std::sqrt(len2);
  switch (s.kind) {
    case ShapeKind::Box:
      return ray_box(s, ray.origin, d, max_distance);
    case ShapeKind::Sphere:
      return ray_sphere(s.center, s.radius, ray.origin, d, max_distance);
    case ShapeKind::Capsule:
      return ray_capsule(s, ray.origin, d, max_distance);
  }
  return std::nullopt;
}

std::optional<RayHit> raycast(const ShapeDesc& shape, const Pose& pose, Vec3 scale, const Ray& ray,
                              float max_distance) {
  return raycast(to_world(shape, pose, scale), ray, max_distance);
}

// Searches in the box's frame, where distances are the same as in the world, and returns both
// points in world space. When the segment enters the box the two points coincide and the distance
// is zero.
SegmentBoxClosest closest_segment_box(Vec3 p0, Vec3 p1, const WorldShape& box) {
  Vec3 a = to_local(box, p0);
  Vec3 b = to_local_dir(box, p1 - p0);
  Vec3 h = box.half;
  // Parameters where the segment crosses a slab plane split it into pieces on which each axis is
  // either inside its slab (no contribution) or on one side (a quadratic in t).
  float ts[8];
  // At most eight entries: both ends of the segment and two plane crossings on each of three axes.
  int n = 0;
  ts[n++] = 0.0f;
  for (int i = 0; i < 3; ++i) {
    // A segment parallel to the slab never crosses its planes, and the division would fail.
    if (b[i] == 0) continue;
    for (float plane : {-h[i], h[i]}) {
      float t = (plane - a[i]) / b[i];
      if (t > 0 && t < 1) ts[n++] = t;
    }
  }
  ts[n++] = 1.0f;
  // The pieces are read as neighbouring pairs, so the crossings have to be in rising order.
  for (int i = 1; i < n; ++i)
    for (int j = i; j > 0 && ts[j] < ts[j - 1]; --j) std::swap(ts[j], ts[j - 1]);

  float best_t = 0, best_d2 = kInf;
  Vec3 best_q;
  // Measures the true distance by clamping to the box, so rounding in the choice of t can't spoil
  // the result. Ties keep the earlier t.
  auto evaluate = [&](float t) {
    Vec3 p = a + b * t;
    Vec3 q{std::clamp(p.x, -h.x, h.x), std::clamp(p.y, -h.y, h.y), std::clamp(p.z, -h.z, h.z)};
    float d2 = (p - q).length_sq();
    if (d2 < best_d2) {
      best_d2 = d2;
      best_t = t;
      best_q = q;
    }
  };
  for (int k = 0; k + 1 < n; ++k) {
    float t0 = ts[k], t1 = ts[k + 1];
    // No plane is crossed within a piece, so its midpoint tells the side for all of it.
    float tm = 0.5f * (t0 + t1);
    float qa = 0, qb = 0;
    for (int i = 0; i < 3; ++i) {
      float v = a[i] + b[i] * tm;
      if (v < -h[i] || v > h[i]) {
        // The gap to the plane at t = 0. With a -3, b 4 and h 1 it is -2, so qa is 16, qb is -16
        // and the lowest point is at t = 0.5, where the segment meets the box.
        float k0 = a[i] + (v < -h[i] ? h[i] : -h[i]);
        qa += b[i] * b[i];
        qb += 2.0f * b[i] * k0;
      }
    }
    // With qa zero the distance doesn't change along the piece, so its start stands for all of it.
    evaluate(qa > 0 ? std::clamp(-qb / (2.0f * qa), t0, t1) : t0);
  }
  evaluate(1.0f);
  return {best_t, p0 + (p1 - p0) * best_t, from_local(box, best_q), best_d2};
}

// Touching counts as overlapping, within a tolerance set by the larger shape. Two round shapes
// overlap when their cores are no further apart than both radii together.
bool overlaps(const WorldShape& a, const WorldShape& b) {
  float tol = size_tolerance(std::max(shape_size(a), shape_size(b)));
  bool a_box = a.kind == ShapeKind::Box, b_box = b.kind == ShapeKind::Box;
  if (a_box && b_box) return !sat(a, b, tol).separated;
  if (a_box || b_box) {
    const WorldShape& box = a_box ? a : b;
    const WorldShape& round = a_box ? b : a;
    float reach = round.radius + tol;
    return closest_segment_box(round.segment_start(), round.segment_end(), box).distance_sq <= reach * reach;
  }
  float reach = a.radius + b.radius + tol;
  return segment_segment_distance_sq(a.segment_start(), a.segment_end(), b.segment_start(),
                                     b.segment_end()) <= reach * reach;
}

bool overlaps(const ShapeDesc& a, const Pose& pose_a, Vec3 scale_a, const ShapeDesc& b, const Pose& pose_b,
              Vec3 scale_b) {
  return overlaps(to_world(a, pose_a, scale_a), to_world(b, pose_b, scale_b));
}

// The sphere is checked here because it becomes a WorldShape directly and so skips the checks in
// to_world.
bool overlaps_sphere(const WorldShape& shape, Vec3 centre, float radius) {
  if (!finite(centre) || !std::isfinite(radius) || radius < 0)
    fail("overlap sphere: centre " + format_vec(centre) + " radius " + std::to_string(radius) +
         " must be finite with a radius not negative");
  WorldShape probe;
  probe.kind = ShapeKind::Sphere;
  probe.center = centre;
  probe.radius = radius;
  return overlaps(shape, probe);
}

bool overlaps_sphere(const ShapeDesc& shape, const Pose& pose, Vec3 scale, Vec3 centre, float radius) {
  return overlaps_sphere(to_world(shape, pose, scale), centre, radius);
}

// Gives the push that moves shape out of static_box, or nothing when they are apart. Touching
// within tolerance gives a depth of zero rather than nothing.
std::optional<Penetration> penetration(const WorldShape& shape, const WorldShape& static_box) {
  if (static_box.kind != ShapeKind::Box)
    fail(std::string("penetration: the static shape must be a box, got a ") +
         shape_kind_name(static_box.kind));
  float size = std::max(shape_size(shape), shape_size(static_box));
  float tol = size_tolerance(size);
  if (shape.kind != ShapeKind::Box) {
    SegmentBoxClosest c = closest_segment_box(shape.segment_start(), shape.segment_end(), static_box);
    float reach = shape.radius + tol;
    if (c.distance_sq > reach * reach) return std::nullopt;
    // Core clear of the box: push along the line between the closest points. Core touching or
    // inside: the normal from that line is meaningless, the separating axes give the push.
    float core_gap = 1e-3f * size_tolerance(size);
    // Dividing by a smaller distance would turn rounding noise into a normal. Well clear of it, a
    // sphere of radius 0.5 whose centre is 0.4 above a face gets a depth of 0.1 straight up.
    if (c.distance_sq > core_gap * core_gap) {
      float dist = std::sqrt(c.distance_sq);
      return make_penetration((c.on_segment - c.on_box) / dist, shape.radius - dist);
    }
  }
  // Box against box comes straight here, as does a round shape whose core has reached the box.
  SatResult s = sat(shape, static_box, tol);
  if (s.separated) return std::nullopt;
  return make_penetration(s.axis, s.overlap);
}

std::optional<Penetration> penetration(const ShapeDesc& shape, const Pose& pose, Vec3 scale,
                                       const ShapeDesc& static_box, const Pose& box_pose, Vec3 box_scale) {
  return penetration(to_world(shape, pose, scale), to_world(static_box, box_pose, box_scale));
}

// Finds how far the shape's lowest point lies below a level plane, so the push is straight up
// whatever the shape's tilt.
std::optional<Penetration> penetration_ground(const WorldShape& s, float ground_y) {
  float lowest = s.center.y;
  switch (s.kind) {
    case ShapeKind::Box:
      lowest -= std::fabs(s.axes[0].y) * s.half.x + std::fabs(s.axes[1].y) * s.half.y +
                std::fabs(s.axes[2].y) * s.half.z;
      break;
    case ShapeKind::Sphere:
      lowest -= s.radius;
      break;
    case ShapeKind::Capsule:
      lowest -= std::fabs(s.axes[0].y) * s.half_length + s.radius;
      break;
  }
  float depth = ground_y - lowest;
  // A shape hovering within tolerance still gets a contact, with depth zero, so resting on the
  // ground doesn't flicker on and off.
  if (depth < -size_tolerance(shape_size(s))) return std::nullopt;
  return make_penetration(Vec3::up(), depth);
}

std::optional<Penetration> penetration_ground(const ShapeDesc& shape, const Pose& pose, Vec3 scale,
                                              float ground_y) {
  return penetration_ground(to_world(shape, pose, scale), ground_y);
}

}  // namespace eng
