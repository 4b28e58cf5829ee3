/*
 * Checks the collision geometry: ray casts, bounding boxes, overlap tests, push-out vectors and
 * the rejection of bad shapes. Most tests are tables of hand-worked cases, many in pairs where one
 * just touches and its twin lies a thousandth of a unit away, which pins down that touching counts
 * as contact. Seeded random tests then compare the exact functions with a slow reference or with
 * each other, using to_world to turn a description, pose and scale into the WorldShape both sides
 * read. The tests share only constants and small helpers, so they can run in any order.
 */
#include <gtest/gtest.h>

#include <random>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/physics/Shapes.h"

namespace eng {
namespace {

// With this pose and kUnit the expected numbers in the tables follow directly from the shape's own
// sizes and centre.
const Pose kOrigin{};
const Vec3 kUnit{1, 1, 1};

::testing::AssertionResult near_vec(Vec3 a, Vec3 b, float tol = 1e-4f) {
  // The tolerance applies to the distance between the points and not to each component. A NaN
  // makes this comparison false, so it ends up as a failure.
  if (distance(a, b) <= tol) return ::testing::AssertionSuccess();
  return ::testing::AssertionFailure()
         << "(" << a.x << ", " << a.y << ", " << a.z << ") vs (" << b.x << ", " << b.y << ", " << b.z << ")";
}

// One row of a ray table, filled by position, so the order of the fields matters. Rows that expect
// a miss stop at hit; their distance and normal keep the defaults and are not read.
struct ShapeRayCase {
  std::string name;
  ShapeDesc shape;
  Pose pose;
  Vec3 scale;
  Vec3 origin;
  // Need not be of unit length: distances are in world units whatever the length, and a zero
  // direction is a miss.
  Vec3 direction;
  // Inclusive: a hit at exactly this distance counts.
  float max_distance;
  bool hit;
  float distance = 0;
  Vec3 normal{};
};

// Runs each row through the ShapeDesc form of raycast. Whether there is a hit is asserted first,
// because the later checks read the result; a mismatch there leaves this function and skips the
// remaining rows.
void run_ray_cases(const std::vector<ShapeRayCase>& cases) {
  for (const ShapeRayCase& c : cases) {
    SCOPED_TRACE(c.name);
    auto hit = raycast(c.shape, c.pose, c.scale, Ray{c.origin, c.direction}, c.max_distance);
    ASSERT_EQ(hit.has_value(), c.hit);
    if (!hit) continue;
    EXPECT_NEAR(hit->distance, c.distance, 1e-4f);
    EXPECT_TRUE(near_vec(hit->normal, c.normal));
    EXPECT_NEAR(hit->normal.length(), 1.0f, 1e-5f);
    Vec3 dir = c.direction.normalized();
    // Rebuilds the point from the normalized direction, so a distance measured in multiples of a
    // non-unit direction would show up here as well.
    EXPECT_TRUE(near_vec(hit->point, c.origin + dir * hit->distance));
  }
}

// Pins down the edge rules: a ray lying in a face or along an edge hits, a ray starting inside
// does not, and a start on the face hits at distance 0 only when it heads inwards.
TEST(ShapesTestRay, BoxEdges) {
  ShapeDesc box = ShapeDesc::box({2, 2, 2});
  Quat yaw30 = Quat::angle_axis(30, Vec3::up());
  Quat tilt = Quat::euler(20, 35, -50);
  // An arbitrary tilt and offset, so that no face lines up with a world axis. Starting at local y
  // = 7 above the +Y face at 1, the ray must travel 6.
  Pose turned{{3, -1, 2}, tilt};
  // A ray written in the turned box's own frame, carried into the world.
  auto world_point = [&](Vec3 local) { return turned.position + tilt * local; };
  // A 45 degree ray covers sqrt(2) units for each unit of x. From (-4, -2) it reaches the edge at
  // (-1, 1) after 3 * sqrt(2); starting at y = -1.998 it arrives at 1.002 and misses.
  const float s2 = std::sqrt(2.0f);
  // In the row with the centre offset, the offset (1, 0, 0) is scaled to (3, 0, 0) and then turned
  // to (0, 3, 0). The half length 1.5 now lies along Y, so the bottom is at 1.5 and the ray from
  // -10 travels 11.5. Turning before scaling would put the centre at y = 1.
  run_ray_cases({
      {"straight hit on -Z face", box, kOrigin, kUnit, {0, 0, -5}, {0, 0, 1}, kInf, true, 4, {0, 0, -1}},
      {"non-unit direction measures in world units",
       box,
       kOrigin,
       kUnit,
       {0, 0, -5},
       {0, 0, 7},
       kInf,
       true,
       4,
       {0, 0, -1}},
      {"grazing along the top face", box, kOrigin, kUnit, {-5, 1, 0}, {1, 0, 0}, kInf, true, 4, {-1, 0, 0}},
      {"grazing along an edge", box, kOrigin, kUnit, {-5, 1, 1}, {1, 0, 0}, kInf, true, 4, {-1, 0, 0}},
      {"diagonal through a corner",
       box,
       kOrigin,
       kUnit,
       {-4, -4, 1},
       Vec3{1, 1, 0}.normalized(),
       kInf,
       true,
       3 * s2,
       Vec3{-1, 0, 0}},
      {"near miss above the top face", box, kOrigin, kUnit, {-5, 1.001f, 0}, {1, 0, 0}, kInf, false},
      {"grazing a side edge diagonally",
       box,
       kOrigin,
       kUnit,
       {-4, -2, 0},
       Vec3{1, 1, 0}.normalized(),
       kInf,
       true,
       3 * s2,
       {-1, 0, 0}},
      {"near miss past a side edge",
       box,
       kOrigin,
       kUnit,
       {-4, -1.998f, 0},
       Vec3{1, 1, 0}.normalized(),
       kInf,
       false},
      {"starting inside", box, kOrigin, kUnit, {0.2f, 0.3f, 0}, {0, 0, 1}, kInf, false},
      {"starting on the face going in",
       box,
       kOrigin,
       kUnit,
       {0, 0, -1},
       {0, 0, 1},
       kInf,
       true,
       0,
       {0, 0, -1}},
      {"starting on the face going out", box, kOrigin, kUnit, {0, 0, -1}, {0, 0, -1}, kInf, false},
      {"hit beyond max distance", box, kOrigin, kUnit, {0, 0, -5}, {0, 0, 1}, 3.999f, false},
      {"hit exactly at max distance", box, kOrigin, kUnit, {0, 0, -5}, {0, 0, 1}, 4, true, 4, {0, 0, -1}},
      {"pointing away", box, kOrigin, kUnit, {0, 0, -5}, {0, 0, -1}, kInf, false},
      {"zero direction", box, kOrigin, kUnit, {0, 0, -5}, {0, 0, 0}, kInf, false},
      {"yawed box, corner towards the ray",
       box,
       {{}, Quat::angle_axis(45, Vec3::up())},
       kUnit,
       {-5, 0, 0.5f},
       {1, 0, 0},
       kInf,
       true,
       5 - (s2 - 0.5f),
       Vec3{-1, 0, 1}.normalized()},
      {"yawed box hit on its local -X face",
       box,
       {{}, yaw30},
       kUnit,
       yaw30 * Vec3{-6, 0.3f, 0.4f},
       yaw30 * Vec3{1, 0, 0},
       kInf,
       true,
       5,
       yaw30 * Vec3{-1, 0, 0}},
      {"tilted, offset box on its local +Y face", box, turned, kUnit, world_point({0.3f, 7, -0.6f}),
       tilt * Vec3{0, -1, 0}, kInf, true, 6, tilt * Vec3{0, 1, 0}},
      {"tilted box near miss past its local edge", box, turned, kUnit, world_point({1.001f, 7, -0.6f}),
       tilt * Vec3{0, -1, 0}, kInf, false},
      {"scale stretches per axis",
       ShapeDesc::box({1, 1, 1}),
       kOrigin,
       {2, 0.5f, 3},
       {0, 0, -10},
       {0, 0, 1},
       kInf,
       true,
       8.5f,
       {0, 0, -1}},
      {"scaled box is thin in Y",
       ShapeDesc::box({1, 1, 1}),
       kOrigin,
       {2, 0.5f, 3},
       {0, 0.26f, -10},
       {0, 0, 1},
       kInf,
       false},
      {"negative scale mirrors, same box",
       ShapeDesc::box({1, 1, 1}),
       kOrigin,
       {-2, 1, 1},
       {-10, 0, 0},
       {1, 0, 0},
       kInf,
       true,
       9,
       {-1, 0, 0}},
      {"centre offset is scaled and rotated",
       ShapeDesc::box({1, 1, 1}, {1, 0, 0}),
       {{0, 0, 0}, Quat::angle_axis(90, Vec3::forward())},
       {3, 1, 1},
       {0, -10, 0},
       {0, 1, 0},
       kInf,
       true,
       11.5f,
       {0, -1, 0}},
      {"flat box with zero thickness",
       ShapeDesc::box({2, 0, 2}),
       kOrigin,
       kUnit,
       {0.5f, 5, 0},
       {0, -1, 0},
       kInf,
       true,
       5,
       {0, 1, 0}},
  });
}

TEST(ShapesTestRay, SphereEdges) {
  // Radius scales by the largest scale component: 1 * 3.
  ShapeDesc sphere = ShapeDesc::sphere(1, {0, 1, 0});
  // The negative component tests both uses of scale: the radius takes its magnitude, giving 3,
  // while the centre keeps the sign and moves to y = -3.
  Vec3 scale{1, -3, 2};
  Vec3 c{0, -3, 0};  // centre offset scaled by -3
  // The tangent from 150 units away works with squares near 22500, where neighbouring floats are
  // about 0.002 apart, so a careless solution could lose the touch. In the oblique row the surface
  // at y = 0.6 lies at x = -0.8, which makes the distance 5 - 0.8 = 4.2.
  run_ray_cases({
      {"straight hit", sphere, kOrigin, scale, c + Vec3{0, 0, -10}, {0, 0, 1}, kInf, true, 7, {0, 0, -1}},
      {"grazing tangent", sphere, kOrigin, scale, c + Vec3{-10, 3, 0}, {1, 0, 0}, kInf, true, 10, {0, 1, 0}},
      {"grazing tangent from far away",
       sphere,
       kOrigin,
       scale,
       c + Vec3{-150, 3, 0},
       {1, 0, 0},
       kInf,
       true,
       150,
       {0, 1, 0}},
      {"near miss", sphere, kOrigin, scale, c + Vec3{-10, 3.001f, 0}, {1, 0, 0}, kInf, false},
      {"starting inside", sphere, kOrigin, scale, c + Vec3{0, 2.9f, 0}, {0, 1, 0}, kInf, false},
      {"starting at the centre", sphere, kOrigin, scale, c, {1, 0, 0}, kInf, false},
      {"starting on the surface going in",
       sphere,
       kOrigin,
       scale,
       c + Vec3{3, 0, 0},
       {-1, 0, 0},
       kInf,
       true,
       0,
       {1, 0, 0}},
      {"hit beyond max distance", sphere, kOrigin, scale, c + Vec3{0, 0, -10}, {0, 0, 1}, 6.99f, false},
      {"hit exactly at max distance",
       sphere,
       kOrigin,
       scale,
       c + Vec3{0, 0, -10},
       {0, 0, 1},
       7,
       true,
       7,
       {0, 0, -1}},
      {"pointing away", sphere, kOrigin, scale, c + Vec3{0, 0, -10}, {0, 0, -1}, kInf, false},
      {"oblique hit",
       ShapeDesc::sphere(1),
       kOrigin,
       kUnit,
       {-5, 0.6f, 0},
       {1, 0, 0},
       kInf,
       true,
       4.2f,
       {-0.8f, 0.6f, 0}},
  });
}

TEST(ShapesTestRay, CapsuleAlongEachAxis) {
  // Radius 0.5, total height 3: cap centres 1 unit either side of the middle.
  std::vector<ShapeRayCase> cases;
  // Repeats every case for X, Y and Z, so that an axis mixed up in the code cannot hide behind
  // symmetry. The tag puts the axis into the trace of a failure.
  for (int axis = 0; axis < 3; ++axis) {
    ShapeDesc cap = ShapeDesc::capsule(0.5f, 3, axis);
    // Builds three perpendicular unit vectors by setting one component each, which relies on a
    // default Vec3 being zero. For axis 2, along is Z, across is X and other is Y.
    Vec3 along, across;
    along[axis] = 1;
    across[(axis + 1) % 3] = 1;
    Vec3 other;
    other[(axis + 2) % 3] = 1;
    std::string tag = " (axis " + std::to_string(axis) + ")";
    cases.push_back({"cylinder side" + tag, cap, kOrigin, kUnit, across * -10 + along * 0.7f, across, kInf,
                     true, 9.5f, -across});
    cases.push_back(
        {"cap from along the axis" + tag, cap, kOrigin, kUnit, along * 10, -along, kInf, true, 8.5f, along});
    // At 1.3 along the axis the ray passes 0.3 beyond the cap centre at 1, where the cap is
    // sqrt(0.25 - 0.09) = 0.4 deep. It therefore hits after 9.6, with the normal leaning towards
    // the tip.
    cases.push_back({"cap from the side beyond the cylinder" + tag, cap, kOrigin, kUnit,
                     across * -10 + along * 1.3f, across, kInf, true, 10 - std::sqrt(0.25f - 0.09f),
                     Vec3{across * -0.4f + along * 0.3f} / 0.5f});
    // The ray slides along the side at exactly the radius, so it first touches where the straight
    // part begins, 1 unit from the middle, and not at the tip: 10 - 1 = 9.
    cases.push_back({"grazing the side lengthwise" + tag, cap, kOrigin, kUnit, along * -10 + across * 0.5f,
                     along, kInf, true, 9, across});
    cases.push_back({"grazing the cap tip" + tag, cap, kOrigin, kUnit, along * 1.5f + across * -10, across,
                     kInf, true, 10, along});
    cases.push_back({"near miss beyond the tip" + tag, cap, kOrigin, kUnit, along * 1.501f + across * -10,
                     across, kInf, false});
    cases.push_back({"near miss beside the side" + tag, cap, kOrigin, kUnit, other * 0.501f + across * -10,
                     across, kInf, false});
    // At 1.2 the start is past the end of the straight part but still inside the rounded cap, so a
    // check of the cylinder alone would let a false hit through.
    cases.push_back({"starting inside a cap" + tag, cap, kOrigin, kUnit, along * 1.2f, across, kInf, false});
    cases.push_back(
        {"starting inside the cylinder" + tag, cap, kOrigin, kUnit, across * 0.2f, along, kInf, false});
    cases.push_back(
        {"hit beyond max distance" + tag, cap, kOrigin, kUnit, across * -10, across, 9.49f, false});
    cases.push_back({"hit exactly at max distance" + tag, cap, kOrigin, kUnit, across * -10, across, 9.5f,
                     true, 9.5f, -across});
    cases.push_back({"pointing away" + tag, cap, kOrigin, kUnit, across * -10, -across, kInf, false});
  }
  // Scale: radius by the larger cross component (2 * 0.5), height by the axis component (3 * 2 = 6),
  // so the cap centres sit 2 units either side of the middle.
  ShapeDesc standing = ShapeDesc::capsule(0.5f, 3, 1);
  // The scaled radius is 1, so the side is met at x = -1 after 9 units. In the next case the tip
  // is 2 + 1 = 3 above the middle, 7 units below the start.
  cases.push_back({"scaled capsule side",
                   standing,
                   kOrigin,
                   {2, 2, 1},
                   {-10, 0.9f, 0},
                   {1, 0, 0},
                   kInf,
                   true,
                   9,
                   {-1, 0, 0}});
  cases.push_back(
      {"scaled capsule tip", standing, kOrigin, {2, 2, 1}, {0, 10, 0}, {0, -1, 0}, kInf, true, 7, {0, 1, 0}});
  // A height of 1 cannot hold two caps of radius 1. The straight part shrinks to nothing and a
  // sphere of radius 1 remains, whose top is 9 units from the start.
  cases.push_back({"height below two radii is a sphere",
                   ShapeDesc::capsule(1, 1, 1),
                   kOrigin,
                   kUnit,
                   {0, 10, 0},
                   {0, -1, 0},
                   kInf,
                   true,
                   9,
                   {0, 1, 0}});
  // A quarter turn about Z lays the standing capsule along X. Its half height of 1.5 around x = 5
  // puts the tip at 6.5, which is 8.5 from the start at 15.
  Pose lying{{5, 1, 0}, Quat::angle_axis(90, Vec3::forward())};
  cases.push_back({"rotated standing capsule lies along X",
                   standing,
                   lying,
                   kUnit,
                   {15, 1, 0},
                   {-1, 0, 0},
                   kInf,
                   true,
                   8.5f,
                   {1, 0, 0}});
  run_ray_cases(cases);
}

TEST(ShapesTestRay, RandomShapesMatchDenseMarching) {
  // Walk each ray in tiny steps and find where it first enters the shape; the exact cast must agree.
  std::mt19937 rng(7);
  std::uniform_real_distribution<float> u(-1, 1);
  // The reference: plain membership written out from the WorldShape fields, independent of the ray
  // code. A box compares the offset along each axis with the half size; a capsule measures the
  // distance to the nearest point of its core segment. Surfaces count as inside.
  auto inside = [](const WorldShape& s, Vec3 p) {
    switch (s.kind) {
      case ShapeKind::Box: {
        Vec3 m = p - s.center;
        for (int i = 0; i < 3; ++i)
          if (std::fabs(dot(m, s.axes[i])) > s.half[i]) return false;
        return true;
      }
      case ShapeKind::Sphere:
        return distance(p, s.center) <= s.radius;
      case ShapeKind::Capsule: {
        float t = std::clamp(dot(p - s.center, s.axes[0]), -s.half_length, s.half_length);
        return distance(p, s.center + s.axes[0] * t) <= s.radius;
      }
    }
    return false;
  };
  int hits = 0;
  for (int i = 0; i < 300; ++i) {
    // Sizes stay at or above zero over the whole random range: box sides from 0 to 2 or from 0.5
    // to 2.5, sphere radii from 0.3 to 1.3, capsule radii from 0.2 to 0.6 and heights from 1.5 to
    // 3.5.
    ShapeDesc d = i % 3 == 0   ? ShapeDesc::box({1 + u(rng), 1.5f + u(rng), 1 + u(rng)})
                  : i % 3 == 1 ? ShapeDesc::sphere(0.8f + 0.5f * u(rng))
                               : ShapeDesc::capsule(0.4f + 0.2f * u(rng), 2.5f + u(rng), i % 2);
    Pose pose{{u(rng), u(rng), u(rng)}, Quat::euler(180 * u(rng), 180 * u(rng), 180 * u(rng))};
    WorldShape s = to_world(d, pose, {1 + 0.5f * u(rng), 1 + 0.5f * u(rng), 1 + 0.5f * u(rng)});
    Vec3 origin = Vec3{u(rng), u(rng), u(rng)}.normalized() * 4;
    // Aims from a point 4 units out at a random target near the middle, so that many rays hit
    // while others pass close by.
    Vec3 dir = (Vec3{u(rng), u(rng), u(rng)} * 0.8f - origin).normalized();
    // A ray starting inside is a miss for the cast but would be an entry at 0 for the march, so
    // the two cannot be compared.
    if (inside(s, origin)) continue;
    float first = -1;
    // The march may add up rounding in t, but the same t places the point that is tested, so the
    // distance it records stays consistent with that point.
    for (float t = 0; t < 8; t += 1e-3f) {
      if (inside(s, origin + dir * t)) {
        first = t;
        break;
      }
    }
    auto hit = raycast(s, Ray{origin, dir}, kInf);
    SCOPED_TRACE("case " + std::to_string(i));
    if (first < 0) {
      // A marching miss may still be a real hit thinner than a step.
      if (hit) {
        // Marching can step over a grazed corner. The hit is accepted only if the ray is out of
        // the shape again 0.002 further on, which is two steps.
        EXPECT_FALSE(inside(s, hit->point + dir * 2e-3f)) << "hit " << hit->distance;
      }
      continue;
    }
    ASSERT_TRUE(hit.has_value());
    ++hits;
    // The march notices the entry up to one step of 0.001 late; the other half step of tolerance
    // leaves room for float rounding.
    EXPECT_NEAR(hit->distance, first, 1.5e-3f);
    // Subtracting a negative multiple moves the point outwards along the normal. Just outside must
    // be clear and just inside must be within the shape, so a flipped normal fails both checks.
    EXPECT_FALSE(inside(s, hit->point - hit->normal * -1e-3f));
    EXPECT_TRUE(inside(s, hit->point - hit->normal * 1e-3f));
  }
  // Keeps the test from passing when hardly any ray hits and almost nothing is compared.
  EXPECT_GT(hits, 100);
}

// ray_entry differs from the shape ray casts in one rule: a start inside the box gives distance 0
// and not a miss.
TEST(ShapesTestAabb, SlabEntryAndWorldBoxes) {
  Aabb box{{-1, -1, -1}, {1, 1, 1}};
  EXPECT_EQ(box.ray_entry(Ray{{0, 0, -5}, {0, 0, 1}}, 10), 4.0f);
  EXPECT_EQ(box.ray_entry(Ray{{0, 0, 0}, {0, 0, 1}}, 10), 0.0f);   // inside enters at once
  EXPECT_EQ(box.ray_entry(Ray{{-5, 1, 0}, {1, 0, 0}}, 10), 4.0f);  // in the face plane
  EXPECT_EQ(box.ray_entry(Ray{{-5, -1, 0}, {1, 0, 0}}, 10), 4.0f);
  EXPECT_EQ(box.ray_entry(Ray{{5, 1, -1}, {-1, 0, 0}}, 10), 4.0f);  // along an edge
  // Dividing by -0.0 gives minus infinity, and with the origin in a face plane zero times infinity
  // is NaN. The signed zeros must give the same answer as plain ones.
  EXPECT_EQ(box.ray_entry(Ray{{5, 1, -1}, {-1, -0.0f, -0.0f}}, 10), 4.0f);
  EXPECT_FALSE(box.ray_entry(Ray{{5, 1, -1.001f}, {-1, 0, 0}}, 10));
  EXPECT_EQ((Aabb{{0, 0, 0}, {2, 0, 2}}).ray_entry(Ray{{-1, 0, 1}, {1, 0, 0}}, 10), 1.0f);  // flat box
  EXPECT_FALSE(box.ray_entry(Ray{{-5, 1.01f, 0}, {1, 0, 0}}, 10));
  EXPECT_FALSE(box.ray_entry(Ray{{0, 0, -5}, {0, 0, 1}}, 3.9f));
  EXPECT_FALSE(box.ray_entry(Ray{{0, 0, -5}, {0, 0, 0}}, 10));
  EXPECT_FLOAT_EQ(box.surface_area(), 24);
  Aabb grown = box.merged(Aabb{{2, 0, 0}, {3, 4, 0}});
  EXPECT_EQ(grown.min, Vec3(-1, -1, -1));
  EXPECT_EQ(grown.max, Vec3(3, 4, 1));
  EXPECT_TRUE(grown.contains(box));
  EXPECT_FALSE(box.contains(grown));
  EXPECT_TRUE(box.expanded(0.5f).contains(Vec3{1.5f, -1.5f, 0}));

  // A box turned 45 degrees about Y spans sqrt(2) in X and Z.
  Aabb turned = world_aabb(ShapeDesc::box({2, 2, 2}), {{1, 0, 0}, Quat::angle_axis(45, Vec3::up())}, kUnit);
  EXPECT_TRUE(near_vec(turned.min, {1 - std::sqrt(2.0f), -1, -std::sqrt(2.0f)}));
  EXPECT_TRUE(near_vec(turned.max, {1 + std::sqrt(2.0f), 1, std::sqrt(2.0f)}));
  // The capsule's half height of 1.5 is turned from Y to X, while the other two directions keep
  // the radius of 0.5.
  Aabb lying = world_aabb(ShapeDesc::capsule(0.5f, 3, 1), {{}, Quat::angle_axis(90, Vec3::forward())}, kUnit);
  EXPECT_TRUE(near_vec(lying.min, {-1.5f, -0.5f, -0.5f}));
  EXPECT_TRUE(near_vec(lying.max, {1.5f, 0.5f, 0.5f}));
  // The largest scale component, 2, doubles the radius. The centre offset of 1 is doubled as well
  // and added to the position: 2 + 2 = 4, so y runs from 2 to 6.
  Aabb ball = world_aabb(ShapeDesc::sphere(1, {0, 1, 0}), {{0, 2, 0}, {}}, {0.5f, 2, 1});
  EXPECT_TRUE(near_vec(ball.min, {-2, 2, -2}));
  EXPECT_TRUE(near_vec(ball.max, {2, 6, 2}));
}

// Two shapes at unit scale with the expected answer; exact contact counts as overlap.
struct OverlapCase {
  std::string name;
  ShapeDesc a;
  Pose pose_a;
  ShapeDesc b;
  Pose pose_b;
  bool overlap;
};

TEST(ShapesTestOverlap, EveryPairTouchingAndSeparatedByAHair) {
  // Large compared with float rounding at these sizes, yet small enough to catch a test that is
  // slightly too generous.
  const float hair = 1e-3f;
  const float s2 = std::sqrt(2.0f);
  ShapeDesc box = ShapeDesc::box({2, 2, 2});
  ShapeDesc ball = ShapeDesc::sphere(0.5f);
  ShapeDesc cap = ShapeDesc::capsule(0.5f, 3, 2);  // along Z, cap centres at z = +-1
  Quat roll45 = Quat::angle_axis(45, Vec3::forward());
  Quat pitch45 = Quat::angle_axis(45, Vec3::right());
  auto at = [](Vec3 p, Quat q = {}) { return Pose{p, q}; };
  // Edge on edge: a box rolled about Z under one pitched about X. Only the axis across the two
  // edges (Y) separates them; every face axis overlaps.
  float edges = 2 * s2;
  // The offsets come from adding reaches. (0.6, 0.8, 0) has length 1, the sum of two radii of 0.5.
  // A capsule tip lies 1 + 0.5 = 1.5 from its middle, so two end to end touch at 3, and a tip
  // touches the box face at 1 + 1.5 = 2.5.
  std::vector<OverlapCase> cases = {
      {"box-box faces touching", box, at({}), box, at({2, 0.5f, 0}), true},
      {"box-box faces a hair apart", box, at({}), box, at({2 + hair, 0.5f, 0}), false},
      {"box-box edges touching", box, at({}, roll45), box, at({0, edges, 0}, pitch45), true},
      {"box-box edges a hair apart", box, at({}, roll45), box, at({0, edges + hair, 0}, pitch45), false},
      {"box-box one inside the other", box, at({}), ShapeDesc::box({0.2f, 0.2f, 0.2f}), at({0.3f, 0, 0}),
       true},
      {"box-sphere face touching", box, at({}), ball, at({1.5f, 0.3f, 0}), true},
      {"box-sphere face a hair apart", box, at({}), ball, at({1.5f + hair, 0.3f, 0}), false},
      {"box-sphere corner touching", box, at({}), ball, at(Vec3{1, 1, 1} + Vec3{1, 1, 1}.normalized() * 0.5f),
       true},
      {"box-sphere corner a hair apart", box, at({}), ball,
       at(Vec3{1, 1, 1} + Vec3{1, 1, 1}.normalized() * (0.5f + hair)), false},
      {"box-sphere centre inside", box, at({}), ball, at({0.2f, 0, 0}), true},
      {"box-capsule side on face", box, at({}), cap, at({0, 1.5f, 0}), true},
      {"box-capsule side a hair above", box, at({}), cap, at({0, 1.5f + hair, 0}), false},
      {"box-capsule along an edge", box, at({}), cap, at(Vec3{1, 1, 0} + Vec3{0.5f, 0.5f, 0} / s2), true},
      {"box-capsule along an edge a hair off", box, at({}), cap,
       at(Vec3{1, 1, 0} + Vec3{0.5f + hair, 0.5f + hair, 0} / s2), false},
      {"box-capsule tip on face", box, at({}), cap, at({0, 0, 2.5f}), true},
      {"box-capsule tip a hair off", box, at({}), cap, at({0, 0, 2.5f + hair}), false},
      {"box-capsule crossing over an edge", box, at({}, roll45), cap,
       at({0, s2 + 0.5f, 0}, Quat::angle_axis(90, Vec3::up())), true},
      {"box-capsule crossing a hair over an edge", box, at({}, roll45), cap,
       at({0, s2 + 0.5f + hair, 0}, Quat::angle_axis(90, Vec3::up())), false},
      {"box-capsule core through the box", box, at({}), cap, at({0.2f, 0.1f, 0}), true},
      {"sphere-sphere touching", ball, at({}), ball, at({0.6f, 0.8f, 0}), true},
      {"sphere-sphere a hair apart", ball, at({}), ball, at(Vec3{0.6f, 0.8f, 0} * (1 + hair)), false},
      {"sphere-capsule on the side", ball, at({0, 1, 0.4f}), cap, at({}), true},
      {"sphere-capsule a hair off the side", ball, at({0, 1 + hair, 0.4f}), cap, at({}), false},
      {"sphere-capsule at the tip", ball, at({0, 0, 2}), cap, at({}), true},
      {"sphere-capsule a hair off the tip", ball, at({0, 0, 2 + hair}), cap, at({}), false},
      {"capsule-capsule crossed", cap, at({}), cap, at({0, 1, 0}, Quat::angle_axis(90, Vec3::up())), true},
      {"capsule-capsule crossed a hair apart", cap, at({}), cap,
       at({0, 1 + hair, 0}, Quat::angle_axis(90, Vec3::up())), false},
      {"capsule-capsule parallel touching", cap, at({}), cap, at({1, 0, 1.5f}), true},
      {"capsule-capsule parallel a hair apart", cap, at({}), cap, at({1 + hair, 0, 1.5f}), false},
      {"capsule-capsule end to end", cap, at({}), cap, at({0, 0, 3}), true},
      {"capsule-capsule end to end a hair apart", cap, at({}), cap, at({0, 0, 3 + hair}), false},
  };
  for (const OverlapCase& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(overlaps(c.a, c.pose_a, kUnit, c.b, c.pose_b, kUnit), c.overlap);
    // The swapped call must agree, since each pair of kinds can arrive in either order.
    EXPECT_EQ(overlaps(c.b, c.pose_b, kUnit, c.a, c.pose_a, kUnit), c.overlap);
    // The version taking a centre and radius must give the same answer. Passing the pose's
    // position as the centre is right only because the spheres in this table have no centre
    // offset.
    if (c.b.kind == ShapeKind::Sphere) {
      EXPECT_EQ(overlaps_sphere(c.a, c.pose_a, kUnit, c.pose_b.position, c.b.radius), c.overlap);
    }
  }
}

TEST(ShapesTestOverlap, SegmentBoxDistanceMatchesFineSearch) {
  // Distance to a box is convex along a segment, so a fine ternary search is a trustworthy
  // reference for the exact piecewise solution.
  std::mt19937 rng(11);
  std::uniform_real_distribution<float> u(-1, 1);
  for (int i = 0; i < 400; ++i) {
    WorldShape box =
        to_world(ShapeDesc::box({1 + u(rng), 2 + u(rng), 1.5f + u(rng)}),
                 {{u(rng), u(rng), u(rng)}, Quat::euler(180 * u(rng), 180 * u(rng), 180 * u(rng))}, kUnit);
    Vec3 p0{3 * u(rng), 3 * u(rng), 3 * u(rng)}, p1{3 * u(rng), 3 * u(rng), 3 * u(rng)};
    // Distance from one point of the segment to the box: the offset is clamped to the half size
    // along each box axis, which gives the nearest box point, or the point itself when it is
    // inside.
    auto dist = [&](float t) {
      Vec3 p = lerp(p0, p1, t);
      Vec3 m = p - box.center, q = box.center;
      for (int k = 0; k < 3; ++k)
        q += box.axes[k] * std::clamp(dot(m, box.axes[k]), -box.half[k], box.half[k]);
      return distance(p, q);
    };
    float lo = 0, hi = 1;
    // Each round drops the third next to the worse probe. After 100 rounds the interval is down to
    // (2/3)^100 of its length, far below float resolution.
    for (int k = 0; k < 100; ++k) {
      float m1 = lo + (hi - lo) / 3, m2 = hi - (hi - lo) / 3;
      if (dist(m1) < dist(m2))
        hi = m2;
      else
        lo = m1;
    }
    // The ends are added because the nearest point is often an end of the segment, which the
    // shrinking interval only approaches.
    float reference = std::min({dist(lo), dist(0), dist(1)});
    SegmentBoxClosest c = closest_segment_box(p0, p1, box);
    SCOPED_TRACE("case " + std::to_string(i));
    EXPECT_NEAR(std::sqrt(c.distance_sq), reference, 1e-4f);
    // The result must also agree with itself: the two points lie the reported distance apart, and
    // t gives the point on the segment. The value of t is not compared with the search, because a
    // segment crossing the box has many nearest points.
    EXPECT_NEAR(distance(c.on_segment, c.on_box), std::sqrt(c.distance_sq), 1e-4f);
    EXPECT_TRUE(near_vec(c.on_segment, lerp(p0, p1, c.t)));
  }
}

struct PushCase {
  std::string name;
  ShapeDesc shape;
  Pose pose;
  // The full vector that moves the shape out of the box; its length is the expected depth.
  Vec3 push;
};

TEST(ShapesTestPenetration, PushOutOfStaticBox) {
  ShapeDesc ground_box = ShapeDesc::box({2, 2, 2});  // top face at y = 1
  const float s2 = std::sqrt(2.0f);
  // With the sphere centre inside at x = 0.9, the push covers the 0.1 to the face plus the radius
  // 0.5, giving 0.6. The standing capsule reaches down to 1.5 - 1.5 = 0, so it must rise by 1. The
  // tilted box reaches sqrt(0.5) below its centre, which puts its lowest edge 0.05 under the top.
  std::vector<PushCase> cases = {
      {"sphere sunk into the top", ShapeDesc::sphere(0.5f), {{0.3f, 1.4f, 0.2f}, {}}, {0, 0.1f, 0}},
      {"sphere centre inside near a side", ShapeDesc::sphere(0.5f), {{0.9f, 0, 0}, {}}, {0.6f, 0, 0}},
      {"sphere over a corner",
       ShapeDesc::sphere(0.5f),
       {Vec3{1, 1, 1} + Vec3{1, 1, 1}.normalized() * 0.4f, {}},
       Vec3{1, 1, 1}.normalized() * 0.1f},
      {"capsule lying on the top", ShapeDesc::capsule(0.5f, 3, 0), {{0, 1.3f, 0}, {}}, {0, 0.2f, 0}},
      {"capsule standing through the top", ShapeDesc::capsule(0.5f, 3, 1), {{0, 1.5f, 0}, {}}, {0, 1, 0}},
      {"capsule across an edge",
       ShapeDesc::capsule(0.5f, 3, 2),
       {Vec3{1, 1, 0} + Vec3{0.4f, 0.4f, 0} / s2, {}},
       Vec3{0.1f, 0.1f, 0} / s2},
      {"box resting into the top", ShapeDesc::box({1, 1, 1}), {{0.2f, 1.4f, 0}, {}}, {0, 0.1f, 0}},
      {"tilted box corner into the top",
       ShapeDesc::box({1, 1, 1}),
       {{0, 1 + std::sqrt(0.5f) - 0.05f, 0}, Quat::angle_axis(45, Vec3::forward())},
       {0, 0.05f, 0}},
      {"box pushed into a side", ShapeDesc::box({1, 1, 1}), {{-1.3f, 0.2f, 0}, {}}, {-0.2f, 0, 0}},
  };
  for (const PushCase& c : cases) {
    SCOPED_TRACE(c.name);
    auto pen = penetration(c.shape, c.pose, kUnit, ground_box, kOrigin, kUnit);
    ASSERT_TRUE(pen.has_value());
    EXPECT_TRUE(near_vec(pen->push, c.push));
    EXPECT_NEAR(pen->normal.length(), 1, 1e-5f);
    EXPECT_NEAR(pen->depth, c.push.length(), 1e-4f);
    // Moved by the push the shape touches but no longer sinks in.
    Pose out{c.pose.position + pen->push, c.pose.rotation};
    auto after = penetration(c.shape, out, kUnit, ground_box, kOrigin, kUnit);
    // Exact contact is still reported here, with a depth near zero, in line with the rule that
    // touching counts.
    ASSERT_TRUE(after.has_value());
    EXPECT_LT(after->depth, 1e-4f);
  }
  EXPECT_FALSE(penetration(ShapeDesc::sphere(0.5f), {{0, 1.501f, 0}, {}}, kUnit, ground_box, kOrigin, kUnit));
  // The second shape has to be a box; any sphere in its place is refused with an exception instead
  // of an empty result.
  EXPECT_THROW(penetration(ShapeDesc::sphere(0.5f), kOrigin, kUnit, ShapeDesc::sphere(1), kOrigin, kUnit),
               std::invalid_argument);
}

// There are no hand-worked answers here, only two properties: penetration reports a contact
// exactly when overlaps does, and following the push separates the shapes.
TEST(ShapesTestPenetration, PushResolvesAgainstOrientedBoxes) {
  std::mt19937 rng(3);
  std::uniform_real_distribution<float> u(-1, 1);
  int resolved = 0;
  for (int i = 0; i < 300; ++i) {
    // Wide and thin, with a thickness from 0.5 to 1.5, and turned, so pushes along slanted faces
    // are exercised.
    WorldShape wall = to_world(ShapeDesc::box({4, 1 + u(rng) * 0.5f, 3}),
                               {{}, Quat::euler(40 * u(rng), 180 * u(rng), 40 * u(rng))}, kUnit);
    ShapeDesc d = i % 3 == 0   ? ShapeDesc::box({0.8f, 1.2f, 0.6f})
                  : i % 3 == 1 ? ShapeDesc::sphere(0.5f)
                               : ShapeDesc::capsule(0.4f, 1.8f, i % 2 ? 1 : 2);
    Pose pose{{2 * u(rng), 1.2f * u(rng), 2 * u(rng)}, Quat::euler(180 * u(rng), 180 * u(rng), 180 * u(rng))};
    WorldShape s = to_world(d, pose, kUnit);
    auto pen = penetration(s, wall);
    ASSERT_EQ(pen.has_value(), overlaps(s, wall)) << "case " << i;
    if (!pen) continue;
    ++resolved;
    WorldShape moved = s;
    // The push alone leaves the shapes touching, which still counts as overlap. The extra 0.1
    // percent and 0.001 along the normal carry them just past contact. Moving only the centre is
    // enough, because the axes and sizes do not change with position.
    moved.center += pen->push * 1.001f + pen->normal * 1e-3f;
    EXPECT_FALSE(overlaps(moved, wall)) << "case " << i << " depth " << pen->depth;
  }
  // Guards against random poses that rarely touch the wall, which would leave the separation check
  // nearly unused.
  EXPECT_GT(resolved, 100);
}

TEST(ShapesTestPenetration, GroundPlane) {
  struct GroundCase {
    std::string name;
    ShapeDesc shape;
    Pose pose;
    float depth;  // negative: clear of the ground
  };
  // The leaning capsule's lower cap centre is 1 unit down the axis; at 60 degrees that is 0.5
  // below the middle, plus the radius 0.5. From a height of 1 it just touches, so the depth is 0.
  // The box on its edge reaches sqrt(2) down from a height of 1 and sinks 0.414.
  std::vector<GroundCase> cases = {
      {"sphere sunk", ShapeDesc::sphere(0.5f), {{0, 0.3f, 0}, {}}, 0.2f},
      {"sphere a hair above", ShapeDesc::sphere(0.5f), {{0, 0.501f, 0}, {}}, -1},
      {"sphere touching", ShapeDesc::sphere(0.5f), {{0, 0.5f, 0}, {}}, 0},
      {"standing capsule", ShapeDesc::capsule(0.5f, 2, 1), {{0, 0.9f, 0}, {}}, 0.1f},
      {"leaning capsule",
       ShapeDesc::capsule(0.5f, 3, 1),
       {{0, 1, 0}, Quat::angle_axis(60, Vec3::right())},
       0.5f + 0.5f - 1},
      {"box on its edge",
       ShapeDesc::box({2, 2, 2}),
       {{0, 1, 0}, Quat::angle_axis(45, Vec3::forward())},
       std::sqrt(2.0f) - 1},
  };
  for (const GroundCase& c : cases) {
    SCOPED_TRACE(c.name);
    auto pen = penetration_ground(c.shape, c.pose, kUnit, 0);
    // A depth of 0 still expects a result, unlike a negative one: resting exactly on the plane is
    // contact.
    if (c.depth < 0) {
      EXPECT_FALSE(pen.has_value());
      continue;
    }
    ASSERT_TRUE(pen.has_value());
    EXPECT_NEAR(pen->depth, c.depth, 1e-5f);
    EXPECT_TRUE(near_vec(pen->push, {0, c.depth, 0}));
    // Compared exactly, since the ground's normal does not depend on the shape or its pose.
    EXPECT_EQ(pen->normal, Vec3::up());
  }
  // A raised ground: the same sphere clears y = 2.8 and sinks 0.1 into y = 3.
  EXPECT_FALSE(penetration_ground(ShapeDesc::sphere(0.5f), {{0, 3.4f, 0}, {}}, kUnit, 2.8f));
  auto raised = penetration_ground(ShapeDesc::sphere(0.5f), {{0, 3.4f, 0}, {}}, kUnit, 3);
  ASSERT_TRUE(raised.has_value());
  EXPECT_NEAR(raised->depth, 0.1f, 1e-5f);
}

TEST(ShapesTestValidation, BadShapesNameTheField) {
  // Returns the exception's text, or a fixed phrase when nothing was thrown, so a shape that is
  // wrongly accepted shows up as a readable mismatch in the comparisons below.
  auto message = [](const ShapeDesc& d, Vec3 scale = {1, 1, 1}) {
    try {
      to_world(d, kOrigin, scale);
    } catch (const std::invalid_argument& e) {
      return std::string(e.what());
    }
    return std::string("no error");
  };
  EXPECT_EQ(message(ShapeDesc::capsule(0.5f, 2, 3)), "capsule collider: axis 3 is not 0 (X), 1 (Y) or 2 (Z)");
  EXPECT_NE(message(ShapeDesc::box({1, -1, 1})).find("box collider: size (1, -1, 1)"), std::string::npos);
  EXPECT_NE(message(ShapeDesc::sphere(-1)).find("sphere collider: radius"), std::string::npos);
  // NaN makes every ordinary comparison false, so a check written only as "less than zero" would
  // let this scale through.
  EXPECT_NE(message(ShapeDesc::sphere(1), {1, NAN, 1}).find("scale"), std::string::npos);
  // The radius given here does not come from a ShapeDesc, so this entry point must refuse a
  // negative value itself.
  EXPECT_THROW(overlaps_sphere(ShapeDesc::sphere(1), kOrigin, kUnit, {}, -2), std::invalid_argument);
}

}  // namespace
}  // namespace eng
