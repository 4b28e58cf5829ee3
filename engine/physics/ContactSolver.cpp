#include "engine/physics/ContactSolver.h"

#include <algorithm>
#include <cmath>

namespace eng {

namespace {

constexpr float kSkin = kContactSkin;
// A little overlap is left after the push-out so the contact holds from one step to the next.
constexpr float kSlop = 0.001f;
// Impacts slower than this do not bounce: resting bodies would otherwise never settle.
constexpr float kBounceSpeed = 1.0f;

// The points of a shape that can touch a surface facing `n`: a box's corners, a sphere's or
// capsule's cap points farthest against `n`.
int feature_points(const WorldShape& s, Vec3 n, Vec3 out[8]) {
  switch (s.kind) {
    case ShapeKind::Box: {
      int k = 0;
      for (int i = 0; i < 8; ++i) {
        Vec3 p = s.center;
        p += s.axes[0] * ((i & 1) ? s.half.x : -s.half.x);
        p += s.axes[1] * ((i & 2) ? s.half.y : -s.half.y);
        p += s.axes[2] * ((i & 4) ? s.half.z : -s.half.z);
        out[k++] = p;
      }
      return k;
    }
    case ShapeKind::Sphere:
      out[0] = s.center - n * s.radius;
      return 1;
    case ShapeKind::Capsule:
      out[0] = s.segment_start() - n * s.radius;
      if (s.half_length <= 0) return 1;
      out[1] = s.segment_end() - n * s.radius;
      return 2;
  }
  return 0;
}

void tangents(Vec3 n, Vec3& t1, Vec3& t2) {
  Vec3 a = std::fabs(n.x) < 0.57f ? Vec3{1, 0, 0} : Vec3{0, 1, 0};
  t1 = cross(n, a).normalized();
  t2 = cross(n, t1);
}

}  // namespace

Vec3 box_inertia(Vec3 h, float mass) {
  float x2 = h.x * h.x, y2 = h.y * h.y, z2 = h.z * h.z;
  return Vec3{y2 + z2, x2 + z2, x2 + y2} * (mass / 3.0f);
}

void ContactSolver::clear() {
  points_.clear();
  sources_.clear();
}

void ContactSolver::add_point(Vec3 point, Vec3 normal, float depth) {
  Point p;
  p.point = point;
  p.normal = normal;
  p.depth = std::max(depth, 0.0f);
  tangents(normal, p.t1, p.t2);
  points_.push_back(p);
}

void ContactSolver::add_ground(const WorldShape& shape, float ground_y, const Penetration& pen) {
  sources_.push_back(pen);
  Vec3 n = Vec3::up();
  Vec3 pts[8];
  int count = feature_points(shape, n, pts);
  int lowest = 0;
  int added = 0;
  for (int i = 0; i < count; ++i) {
    if (pts[i].y < pts[lowest].y) lowest = i;
    float depth = ground_y - pts[i].y;
    if (depth < -kSkin) continue;
    add_point(pts[i], n, depth);
    ++added;
  }
  if (added == 0 && count > 0) add_point(pts[lowest], n, pen.depth);
}

void ContactSolver::add_box(const WorldShape& shape, const WorldShape& box, const Penetration& pen) {
  sources_.push_back(pen);
  Vec3 n = pen.normal;
  // The box's supporting plane facing the mover.
  float plane = dot(box.center, n) + box.half.x * std::fabs(dot(box.axes[0], n)) +
                box.half.y * std::fabs(dot(box.axes[1], n)) + box.half.z * std::fabs(dot(box.axes[2], n));
  Vec3 pts[8];
  int count = feature_points(shape, n, pts);
  int deepest = 0;
  int added = 0;
  for (int i = 0; i < count; ++i) {
    float depth = plane - dot(pts[i], n);
    if (depth > plane - dot(pts[deepest], n)) deepest = i;
    if (depth < -kSkin) continue;
    // Only corners over the box's face: one hanging past its edge touches nothing.
    Vec3 d = pts[i] - box.center;
    bool over = std::fabs(dot(d, box.axes[0])) <= box.half.x + kSkin &&
                std::fabs(dot(d, box.axes[1])) <= box.half.y + kSkin &&
                std::fabs(dot(d, box.axes[2])) <= box.half.z + kSkin;
    if (!over) continue;
    add_point(pts[i], n, depth);
    ++added;
  }
  // Edge on edge: no corner lies over a face, the deepest one stands for the contact.
  if (added == 0 && count > 0) add_point(pts[deepest], n, pen.depth);
}

void ContactSolver::solve(const MassFrame& m, Vec3& v, Vec3& w, float friction, float bounciness,
                          int iterations) {
  for (Point& p : points_) {
    p.kn = m.effective_mass(p.point, p.normal);
    p.kt1 = m.effective_mass(p.point, p.t1);
    p.kt2 = m.effective_mass(p.point, p.t2);
    float vn = dot(m.velocity_at(p.point, v, w), p.normal);
    p.bounce = vn < -kBounceSpeed ? -bounciness * vn : 0.0f;
    p.jn = p.jt1 = p.jt2 = 0;
  }
  for (int it = 0; it < iterations; ++it) {
    for (Point& p : points_) {
      float vn = dot(m.velocity_at(p.point, v, w), p.normal);
      float jn = std::max(p.jn + (p.bounce - vn) * p.kn, 0.0f);
      m.apply_impulse(p.point, p.normal * (jn - p.jn), v, w);
      p.jn = jn;

      float limit = friction * p.jn;
      Vec3 vr = m.velocity_at(p.point, v, w);
      float j1 = std::clamp(p.jt1 - dot(vr, p.t1) * p.kt1, -limit, limit);
      m.apply_impulse(p.point, p.t1 * (j1 - p.jt1), v, w);
      p.jt1 = j1;
      vr = m.velocity_at(p.point, v, w);
      float j2 = std::clamp(p.jt2 - dot(vr, p.t2) * p.kt2, -limit, limit);
      m.apply_impulse(p.point, p.t2 * (j2 - p.jt2), v, w);
      p.jt2 = j2;
    }
  }
}

Vec3 ContactSolver::push() const {
  Vec3 total;
  for (const Penetration& s : sources_) {
    float want = s.depth - kSlop;
    if (want <= 0) continue;
    float already = dot(total, s.normal);
    if (already < want) total += s.normal * (want - already);
  }
  return total;
}

}  // namespace eng
