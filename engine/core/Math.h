// Vectors, quaternions, colours and rectangles shared by every engine module.
// Conventions: left-handed, +Y up, +Z forward; angles in degrees at the API.
#pragma once

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>

namespace eng {

constexpr float kPi = 3.14159265358979323846f;
constexpr float kDeg2Rad = kPi / 180.0f;
constexpr float kRad2Deg = 180.0f / kPi;
// No limit: a ray that runs on for ever, a box a ray never enters.
constexpr float kInf = std::numeric_limits<float>::infinity();

struct Vec2 {
  float x = 0, y = 0;
  constexpr Vec2() = default;
  constexpr Vec2(float x_, float y_) : x(x_), y(y_) {}
  constexpr Vec2 operator+(Vec2 o) const { return {x + o.x, y + o.y}; }
  constexpr Vec2 operator-(Vec2 o) const { return {x - o.x, y - o.y}; }
  constexpr Vec2 operator*(float s) const { return {x * s, y * s}; }
  constexpr Vec2 operator/(float s) const { return {x / s, y / s}; }
  constexpr bool operator==(const Vec2&) const = default;
  float length() const { return std::sqrt(x * x + y * y); }
};

struct Vec3 {
  float x = 0, y = 0, z = 0;
  constexpr Vec3() = default;
  constexpr Vec3(float x_, float y_, float z_) : x(x_), y(y_), z(z_) {}
  constexpr Vec3 operator+(Vec3 o) const { return {x + o.x, y + o.y, z + o.z}; }
  constexpr Vec3 operator-(Vec3 o) const { return {x - o.x, y - o.y, z - o.z}; }
  constexpr Vec3 operator-() const { return {-x, -y, -z}; }
  constexpr Vec3 operator*(float s) const { return {x * s, y * s, z * s}; }
  constexpr Vec3 operator/(float s) const { return {x / s, y / s, z / s}; }
  Vec3& operator+=(Vec3 o) {
    x += o.x;
    y += o.y;
    z += o.z;
    return *this;
  }
  Vec3& operator-=(Vec3 o) {
    x -= o.x;
    y -= o.y;
    z -= o.z;
    return *this;
  }
  Vec3& operator*=(float s) {
    x *= s;
    y *= s;
    z *= s;
    return *this;
  }
  constexpr bool operator==(const Vec3&) const = default;
  // No range check: an index other than 0 or 1 yields z.
  constexpr float operator[](int i) const { return i == 0 ? x : (i == 1 ? y : z); }
  float& operator[](int i) { return i == 0 ? x : (i == 1 ? y : z); }

  static constexpr Vec3 zero() { return {0, 0, 0}; }
  static constexpr Vec3 one() { return {1, 1, 1}; }
  static constexpr Vec3 up() { return {0, 1, 0}; }
  static constexpr Vec3 forward() { return {0, 0, 1}; }
  static constexpr Vec3 right() { return {1, 0, 0}; }

  float length_sq() const { return x * x + y * y + z * z; }
  float length() const { return std::sqrt(length_sq()); }
  // Lengths up to 1e-12 give the zero vector instead of a division by almost nothing;
  // look_rotation relies on this to spot a missing direction.
  Vec3 normalized() const {
    float l = length();
    return l > 1e-12f ? *this / l : Vec3{};
  }
};

constexpr Vec3 operator*(float s, Vec3 v) { return v * s; }
constexpr float dot(Vec3 a, Vec3 b) { return a.x * b.x + a.y * b.y + a.z * b.z; }
// With these axes cross(up, forward) is right; swapping the arguments flips the sign.
constexpr Vec3 cross(Vec3 a, Vec3 b) {
  return {a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x};
}
constexpr Vec3 mul(Vec3 a, Vec3 b) { return {a.x * b.x, a.y * b.y, a.z * b.z}; }
inline Vec3 vmin(Vec3 a, Vec3 b) { return {std::min(a.x, b.x), std::min(a.y, b.y), std::min(a.z, b.z)}; }
inline Vec3 vmax(Vec3 a, Vec3 b) { return {std::max(a.x, b.x), std::max(a.y, b.y), std::max(a.z, b.z)}; }
inline float distance(Vec3 a, Vec3 b) { return (a - b).length(); }
// t is not clamped: 0 gives a, 1 gives b, and 1.5 runs half the distance past b.
inline Vec3 lerp(Vec3 a, Vec3 b, float t) { return a + (b - a) * t; }
inline float lerp(float a, float b, float t) { return a + (b - a) * t; }
inline float clamp01(float v) { return std::clamp(v, 0.0f, 1.0f); }
// Returns target itself once it is within max_delta, so repeated calls settle exactly: 0 toward 10
// by 3 goes 3, 6, 9, 10. A negative max_delta moves away, and the 1e-9 test then prevents dividing
// by zero.
inline Vec3 move_towards(Vec3 cur, Vec3 target, float max_delta) {
  Vec3 d = target - cur;
  float l = d.length();
  if (l <= max_delta || l < 1e-9f) return target;
  return cur + d / l * max_delta;
}
inline float move_towards(float cur, float target, float max_delta) {
  if (std::fabs(target - cur) <= max_delta) return target;
  return cur + (target > cur ? max_delta : -max_delta);
}
// One step of a critically damped spring from `current` toward `target` that reaches it in about
// `smooth_time` seconds; `velocity` carries over between steps. It never overshoots the target.
Vec3 smooth_damp(Vec3 current, Vec3 target, Vec3& velocity, float smooth_time, float dt);
// Shortest signed difference between two angles in degrees, in (-180, 180].
inline float delta_angle(float from, float to) {
  // fmod leaves a value inside (-360, 360), so one correction is enough: from 350 to 10 gives
  // -340, then 20.
  float d = std::fmod(to - from, 360.0f);
  if (d > 180.0f) d -= 360.0f;
  // Exactly -180 becomes 180, so a half turn has a single answer.
  if (d <= -180.0f) d += 360.0f;
  return d;
}

inline bool finite(Vec3 v) { return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z); }

// Represents a rotation while its length is 1; the default is no rotation. Rotating vectors and
// slerp count on unit length, so long chains of products, which gather rounding error, need
// normalized().
struct Quat {
  float x = 0, y = 0, z = 0, w = 1;
  constexpr Quat() = default;
  constexpr Quat(float x_, float y_, float z_, float w_) : x(x_), y(y_), z(z_), w(w_) {}
  static constexpr Quat identity() { return {}; }
  constexpr bool operator==(const Quat&) const = default;

  // The right operand acts first: (a * b) * v equals a * (b * v).
  constexpr Quat operator*(Quat q) const {
    return {w * q.x + x * q.w + y * q.z - z * q.y, w * q.y + y * q.w + z * q.x - x * q.z,
            w * q.z + z * q.w + x * q.y - y * q.x, w * q.w - x * q.x - y * q.y - z * q.z};
  }
  // Two cross products replace the full q * v * conjugate product; a non-unit q would also distort
  // the vector.
  Vec3 operator*(Vec3 v) const {
    Vec3 u{x, y, z};
    Vec3 t = cross(u, v) * 2.0f;
    return v + t * w + cross(u, t);
  }
  constexpr Quat conjugate() const { return {-x, -y, -z, w}; }
  // Dividing by the squared length makes this work at non-unit lengths, where conjugate() alone
  // does not. A zero quaternion yields identity.
  Quat inverse() const {
    float n = x * x + y * y + z * z + w * w;
    return n > 0 ? Quat{-x / n, -y / n, -z / n, w / n} : Quat{};
  }
  Quat normalized() const {
    float n = std::sqrt(x * x + y * y + z * z + w * w);
    return n > 1e-12f ? Quat{x / n, y / n, z / n, w / n} : Quat{};
  }

  // Half the angle is stored because rotating a vector applies the quaternion twice. 90 degrees
  // about Y gives (0, 0.707, 0, 0.707).
  static Quat angle_axis(float degrees, Vec3 axis) {
    Vec3 a = axis.normalized();
    float h = degrees * kDeg2Rad * 0.5f;
    float s = std::sin(h);
    return {a.x * s, a.y * s, a.z * s, std::cos(h)};
  }
  // Rotation by z degrees about Z, then x about X, then y about Y (the game's Euler order).
  static Quat euler(float ex, float ey, float ez) {
    return angle_axis(ey, Vec3::up()) * angle_axis(ex, Vec3::right()) * angle_axis(ez, Vec3::forward());
  }
  static Quat euler(Vec3 e) { return euler(e.x, e.y, e.z); }
  // Euler angles in degrees, each in [0, 360), inverse of euler().
  Vec3 euler_angles() const;
  // Rotation that looks along `forward` with `up` as the up hint.
  static Quat look_rotation(Vec3 forward, Vec3 up = Vec3::up());
  // Shortest turn from one direction to the other; lengths are ignored, and a zero vector gives
  // identity.
  static Quat from_to(Vec3 from, Vec3 to);
  static Quat slerp(Quat a, Quat b, float t);
  static Quat rotate_towards(Quat from, Quat to, float max_degrees);
  // Degrees in [0, 180]; q and -q count as the same rotation, and inputs are normalized first.
  static float angle(Quat a, Quat b);
};

inline float dot(Quat a, Quat b) { return a.x * b.x + a.y * b.y + a.z * b.z + a.w * b.w; }

struct Color {
  float r = 1, g = 1, b = 1, a = 1;
  constexpr Color() = default;
  constexpr Color(float r_, float g_, float b_, float a_ = 1) : r(r_), g(g_), b(b_), a(a_) {}
  constexpr bool operator==(const Color&) const = default;
  static constexpr Color white() { return {1, 1, 1, 1}; }
  static constexpr Color black() { return {0, 0, 0, 1}; }
  static constexpr Color clear() { return {0, 0, 0, 0}; }
  static constexpr Color red() { return {1, 0, 0, 1}; }
  static constexpr Color green() { return {0, 1, 0, 1}; }
  // 0xRRGGBB with full alpha.
  static constexpr Color rgb(uint32_t hex) {
    // Bits above the low 24 are ignored: 0xFF8000 gives (1, 0.502, 0, 1).
    return {((hex >> 16) & 0xff) / 255.0f, ((hex >> 8) & 0xff) / 255.0f, (hex & 0xff) / 255.0f, 1};
  }
};

struct Rect {
  float x = 0, y = 0, w = 0, h = 0;
  constexpr Rect() = default;
  constexpr Rect(float x_, float y_, float w_, float h_) : x(x_), y(y_), w(w_), h(h_) {}
  constexpr bool operator==(const Rect&) const = default;
  // All four edges count as inside, so a point on a shared border is in both rectangles; a
  // negative w or h contains nothing.
  constexpr bool contains(Vec2 p) const { return p.x >= x && p.x <= x + w && p.y >= y && p.y <= y + h; }
};

struct Ray {
  Vec3 origin;
  Vec3 direction;  // unit length
  // As direction has unit length, t is the distance from origin; negative t lies behind it.
  Vec3 at(float t) const { return origin + direction * t; }
};

// Column-major 4x4 matrix for cameras and the renderer.
struct Mat4 {
  float m[16] = {1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1};
  static Mat4 identity() { return {}; }
  // Scales first, then rotates, then translates.
  static Mat4 trs(Vec3 t, Quat r, Vec3 s);
  static Mat4 perspective(float fov_y_degrees, float aspect, float near_clip, float far_clip);
  // Arguments are row then column although storage runs by column: at(0, 3) is m[12], the x
  // translation.
  float& at(int row, int col) { return m[col * 4 + row]; }
  float at(int row, int col) const { return m[col * 4 + row]; }
  // The right matrix acts on a point first.
  Mat4 operator*(const Mat4& o) const;
  // Skips the bottom row and the divide by w, so it suits affine matrices such as those from trs,
  // not perspective.
  Vec3 transform_point(Vec3 p) const;
  // Leaves out translation, as directions and offsets need; scale still applies.
  Vec3 transform_vector(Vec3 v) const;
  // Assumes a bottom row of 0, 0, 0, 1.
  Mat4 inverse_affine() const;
};

}  // namespace eng
