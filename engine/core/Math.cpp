/*
 * Converts between directions, Euler angles and quaternions, blends rotations, builds and inverts
 * matrices, and steps a damped spring. Nothing is kept between calls: the caller holds
 * smooth_damp's velocity and passes it back each step. rotate_towards works through angle and
 * slerp, and inverse_affine through transform_vector. A zero forward direction or a singular
 * matrix yields identity, not an error.
 */
#include "engine/core/Math.h"

namespace eng {

namespace {
float wrap360(float a) {
  a = std::fmod(a, 360.0f);
  if (a < 0) a += 360.0f;
  // Adding 360 to a tiny negative such as -1e-9 rounds to exactly 360; this turns it into 0.
  if (a >= 360.0f) a -= 360.0f;
  return a;
}
}  // namespace

Vec3 Quat::euler_angles() const {
  // q = qy * qx * qz; recover x from the rotated forward axis, then y and z.
  Quat q = normalized();
  float sinx = 2.0f * (q.w * q.x - q.y * q.z);
  // Rounding can push the sine just past 1, where asin returns NaN.
  sinx = std::clamp(sinx, -1.0f, 1.0f);
  float ex, ey, ez;
  // Near straight up or down, yaw and roll turn about the same axis and only their combination can
  // be recovered. It all goes into y: euler(90, 30, 10) comes back as (90, 20, 0).
  if (std::fabs(sinx) > 0.99999f) {
    ex = std::copysign(90.0f, sinx);
    ey = std::atan2(-2.0f * (q.x * q.z - q.w * q.y), 1.0f - 2.0f * (q.y * q.y + q.z * q.z)) * kRad2Deg;
    ez = 0.0f;
  } else {
    ex = std::asin(sinx) * kRad2Deg;
    ey = std::atan2(2.0f * (q.x * q.z + q.w * q.y), 1.0f - 2.0f * (q.x * q.x + q.y * q.y)) * kRad2Deg;
    ez = std::atan2(2.0f * (q.x * q.y + q.w * q.z), 1.0f - 2.0f * (q.x * q.x + q.z * q.z)) * kRad2Deg;
  }
  return {wrap360(ex), wrap360(ey), wrap360(ez)};
}

Quat Quat::look_rotation(Vec3 forward, Vec3 up) {
  Vec3 f = forward.normalized();
  if (f.length_sq() < 1e-12f) return {};
  Vec3 r = cross(up, f);
  if (r.length_sq() < 1e-12f) {
    // Looking straight up or down: pick any right axis.
    r = cross(Vec3::forward(), f);
    if (r.length_sq() < 1e-12f) r = Vec3::right();
  }
  r = r.normalized();
  Vec3 u = cross(f, r);
  // Rotation matrix columns r, u, f to quaternion.
  float m00 = r.x, m01 = u.x, m02 = f.x;
  float m10 = r.y, m11 = u.y, m12 = f.y;
  float m20 = r.z, m21 = u.z, m22 = f.z;
  float tr = m00 + m11 + m22;
  Quat q;
  // A positive trace means w exceeds 0.5, so dividing by s = 4w is stable; otherwise the largest
  // diagonal entry picks x, y or z as divisor. An unrotated basis has trace 3, s = 4 and w = 1.
  if (tr > 0) {
    float s = std::sqrt(tr + 1.0f) * 2.0f;
    q = {(m21 - m12) / s, (m02 - m20) / s, (m10 - m01) / s, 0.25f * s};
  } else if (m00 > m11 && m00 > m22) {
    float s = std::sqrt(1.0f + m00 - m11 - m22) * 2.0f;
    q = {0.25f * s, (m01 + m10) / s, (m02 + m20) / s, (m21 - m12) / s};
  } else if (m11 > m22) {
    float s = std::sqrt(1.0f + m11 - m00 - m22) * 2.0f;
    q = {(m01 + m10) / s, 0.25f * s, (m12 + m21) / s, (m02 - m20) / s};
  } else {
    float s = std::sqrt(1.0f + m22 - m00 - m11) * 2.0f;
    q = {(m02 + m20) / s, (m12 + m21) / s, 0.25f * s, (m10 - m01) / s};
  }
  return q.normalized();
}

Quat Quat::from_to(Vec3 from, Vec3 to) {
  Vec3 a = from.normalized(), b = to.normalized();
  float d = dot(a, b);
  if (d > 0.999999f) return {};
  // Opposite directions leave both the cross product and 1 + d near zero, so a half turn about
  // some perpendicular axis is built instead.
  if (d < -0.999999f) {
    Vec3 axis = cross(Vec3::right(), a);
    if (axis.length_sq() < 1e-6f) axis = cross(Vec3::up(), a);
    return angle_axis(180.0f, axis);
  }
  Vec3 c = cross(a, b);
  // Length sin and w = 1 + cos normalize to the half-angle form: at 90 degrees both are 1 and
  // become 0.707.
  return Quat{c.x, c.y, c.z, 1.0f + d}.normalized();
}

Quat Quat::slerp(Quat a, Quat b, float t) {
  t = clamp01(t);
  float d = dot(a, b);
  // q and -q are the same rotation; flipping b takes the shorter way round.
  if (d < 0) {
    b = {-b.x, -b.y, -b.z, -b.w};
    d = -d;
  }
  // sin(th) nears zero here and would spoil the division below, so blend linearly and renormalize.
  if (d > 0.9995f) {
    return Quat{a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t, a.z + (b.z - a.z) * t, a.w + (b.w - a.w) * t}
        .normalized();
  }
  float th = std::acos(d);
  float s = std::sin(th);
  float wa = std::sin((1 - t) * th) / s, wb = std::sin(t * th) / s;
  return {a.x * wa + b.x * wb, a.y * wa + b.y * wb, a.z * wa + b.z * wb, a.w * wa + b.w * wb};
}

float Quat::angle(Quat a, Quat b) {
  float d = std::min(std::fabs(dot(a.normalized(), b.normalized())), 1.0f);
  return 2.0f * std::acos(d) * kRad2Deg;
}

Quat Quat::rotate_towards(Quat from, Quat to, float max_degrees) {
  float ang = angle(from, to);
  // Avoids dividing by zero once the rotations meet. At 90 degrees apart, a limit of 30 gives t =
  // 1/3.
  if (ang < 1e-4f) return to;
  return slerp(from, to, std::min(1.0f, max_degrees / ang));
}

Mat4 Mat4::trs(Vec3 t, Quat q, Vec3 s) {
  Mat4 r;
  Vec3 cx = q * Vec3{s.x, 0, 0}, cy = q * Vec3{0, s.y, 0}, cz = q * Vec3{0, 0, s.z};
  r.m[0] = cx.x;
  r.m[1] = cx.y;
  r.m[2] = cx.z;
  r.m[3] = 0;
  r.m[4] = cy.x;
  r.m[5] = cy.y;
  r.m[6] = cy.z;
  r.m[7] = 0;
  r.m[8] = cz.x;
  r.m[9] = cz.y;
  r.m[10] = cz.z;
  r.m[11] = 0;
  r.m[12] = t.x;
  r.m[13] = t.y;
  r.m[14] = t.z;
  r.m[15] = 1;
  return r;
}

Mat4 Mat4::perspective(float fov_y_degrees, float aspect, float n, float f) {
  // Left-handed view space (+Z forward) to OpenGL clip space.
  Mat4 r;
  float t = 1.0f / std::tan(fov_y_degrees * kDeg2Rad * 0.5f);
  for (float& v : r.m) v = 0;
  r.at(0, 0) = t / aspect;
  r.at(1, 1) = t;
  // After the divide by w, which row 3 sets to view z, depth n lands on -1 and f on 1.
  r.at(2, 2) = (f + n) / (f - n);
  r.at(2, 3) = -2.0f * f * n / (f - n);
  r.at(3, 2) = 1.0f;
  return r;
}

Mat4 Mat4::operator*(const Mat4& o) const {
  Mat4 r;
  for (int c = 0; c < 4; ++c)
    for (int rr = 0; rr < 4; ++rr) {
      float s = 0;
      for (int k = 0; k < 4; ++k) s += at(rr, k) * o.at(k, c);
      r.at(rr, c) = s;
    }
  return r;
}

Vec3 Mat4::transform_point(Vec3 p) const {
  return {at(0, 0) * p.x + at(0, 1) * p.y + at(0, 2) * p.z + at(0, 3),
          at(1, 0) * p.x + at(1, 1) * p.y + at(1, 2) * p.z + at(1, 3),
          at(2, 0) * p.x + at(2, 1) * p.y + at(2, 2) * p.z + at(2, 3)};
}

Vec3 Mat4::transform_vector(Vec3 v) const {
  return {at(0, 0) * v.x + at(0, 1) * v.y + at(0, 2) * v.z, at(1, 0) * v.x + at(1, 1) * v.y + at(1, 2) * v.z,
          at(2, 0) * v.x + at(2, 1) * v.y + at(2, 2) * v.z};
}

Mat4 Mat4::inverse_affine() const {
  // General 3x3 inverse (handles non-uniform scale), then the translation.
  float a = at(0, 0), b = at(0, 1), c = at(0, 2);
  float d = at(1, 0), e = at(1, 1), f = at(1, 2);
  float g = at(2, 0), h = at(2, 1), i = at(2, 2);
  float det = a * (e * i - f * h) - b * (d * i - f * g) + c * (d * h - e * g);
  Mat4 r;
  // A flattened matrix, such as one with a zero scale axis, has no inverse; the caller gets
  // identity.
  if (std::fabs(det) < 1e-20f) return r;
  float inv = 1.0f / det;
  r.at(0, 0) = (e * i - f * h) * inv;
  r.at(0, 1) = (c * h - b * i) * inv;
  r.at(0, 2) = (b * f - c * e) * inv;
  r.at(1, 0) = (f * g - d * i) * inv;
  r.at(1, 1) = (a * i - c * g) * inv;
  r.at(1, 2) = (c * d - a * f) * inv;
  r.at(2, 0) = (d * h - e * g) * inv;
  r.at(2, 1) = (b * g - a * h) * inv;
  r.at(2, 2) = (a * e - b * d) * inv;
  Vec3 t{at(0, 3), at(1, 3), at(2, 3)};
  // The old translation must be undone in the inverted axes: scale 2 with translation 4 becomes
  // scale 0.5 with translation -2.
  Vec3 nt = r.transform_vector(t);
  r.at(0, 3) = -nt.x;
  r.at(1, 3) = -nt.y;
  r.at(2, 3) = -nt.z;
  return r;
}

Vec3 smooth_damp(Vec3 current, Vec3 target, Vec3& velocity, float smooth_time, float dt) {
  float omega = 2.0f / smooth_time;
  float x = omega * dt;
  // Approximates exp(-x) and stays at or below 1 for x >= 0, so long frames are damped too.
  float decay = 1.0f / (1.0f + x + 0.48f * x * x + 0.235f * x * x * x);
  Vec3 change = current - target;
  Vec3 temp = (velocity + change * omega) * dt;
  velocity = (velocity - temp * omega) * decay;
  Vec3 out = target + (change + temp) * decay;
  // Positive once the step has passed the target; it then stops there instead of swinging back.
  if (dot(target - current, out - target) > 0) {
    out = target;
    velocity = Vec3{};
  }
  return out;
}

}  // namespace eng
