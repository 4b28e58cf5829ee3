// Resting contact for one rigid body against immovable things (the ground plane, static and
// kinematic boxes): contact points from the shape's corners or caps, sequential impulses with
// friction on the velocities, then one push-out that clears every touching surface.
#pragma once

#include <vector>

#include "engine/physics/Shapes.h"

namespace eng {

// Surfaces this close count as touching, so a body lying on a floor keeps its contacts from one
// step to the next instead of flickering between resting and falling.
constexpr float kContactSkin = 0.01f;

// The body's mass seen from world space for one step.
struct MassFrame {
  Vec3 com;  // world centre of mass
  Quat rotation;
  float inv_mass = 1;
  Vec3 inv_inertia;  // about the body's own axes; zero when rotation is frozen

  Vec3 apply_inv_inertia(Vec3 world) const {
    Vec3 l = rotation.inverse() * world;
    return rotation * Vec3{l.x * inv_inertia.x, l.y * inv_inertia.y, l.z * inv_inertia.z};
  }
  Vec3 velocity_at(Vec3 point, Vec3 v, Vec3 w) const { return v + cross(w, point - com); }
  // Impulse needed per unit of velocity change along `dir` at `point`.
  float effective_mass(Vec3 point, Vec3 dir) const {
    Vec3 rn = cross(point - com, dir);
    float k = inv_mass + dot(rn, apply_inv_inertia(rn));
    return k > 0 ? 1.0f / k : 0.0f;
  }
  void apply_impulse(Vec3 point, Vec3 impulse, Vec3& v, Vec3& w) const {
    v += impulse * inv_mass;
    w += apply_inv_inertia(cross(point - com, impulse));
  }
};

// Inertia of a solid box of this mass and half extents about its own axes.
Vec3 box_inertia(Vec3 half_extents, float mass);

class ContactSolver {
 public:
  void clear();
  bool empty() const { return points_.empty(); }
  int size() const { return static_cast<int>(points_.size()); }

  // `p` is what penetration_ground()/penetration() reported for the moving shape.
  void add_ground(const WorldShape& shape, float ground_y, const Penetration& p);
  void add_box(const WorldShape& shape, const WorldShape& box, const Penetration& p);

  void solve(const MassFrame& m, Vec3& v, Vec3& w, float friction, float bounciness, int iterations);
  // The smallest move that clears every surface; surfaces facing the same way share it.
  Vec3 push() const;

 private:
  struct Point {
    Vec3 point, normal, t1, t2;
    float depth = 0;
    float jn = 0, jt1 = 0, jt2 = 0;
    float kn = 0, kt1 = 0, kt2 = 0;
    float bounce = 0;
  };
  void add_point(Vec3 point, Vec3 normal, float depth);

  std::vector<Point> points_;
  std::vector<Penetration> sources_;
};

}  // namespace eng
