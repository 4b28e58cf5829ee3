// The unit primitives: closed solids whose triangles face outward (the renderer culls the rest),
// within the unit extents a visual's size scales.
#include <gtest/gtest.h>

#include "app/window/PrimitiveMesh.h"

namespace {

using app::Primitive;
using eng::Vec3;

TEST(PrimitiveMesh, EveryTriangleFacesAlongItsNormalsAndStaysInTheUnitBox) {
  for (Primitive p : {Primitive::Box, Primitive::Sphere, Primitive::Cylinder, Primitive::Plane, Primitive::Quad}) {
    auto mesh = app::make_primitive(p);
    ASSERT_FALSE(mesh.empty());
    ASSERT_EQ(mesh.size() % 3, 0u);
    for (size_t i = 0; i < mesh.size(); i += 3) {
      Vec3 a = mesh[i].position, b = mesh[i + 1].position, c = mesh[i + 2].position;
      Vec3 face = cross(b - a, c - a);
      Vec3 n = mesh[i].normal + mesh[i + 1].normal + mesh[i + 2].normal;
      EXPECT_GT(dot(face, n), 0) << "primitive " << static_cast<int>(p) << " triangle " << i / 3;
      for (Vec3 v : {a, b, c}) {
        EXPECT_LE(std::fabs(v.x), 0.5f + 1e-5f);
        EXPECT_LE(std::fabs(v.y), 0.5f + 1e-5f);
        EXPECT_LE(std::fabs(v.z), 0.5f + 1e-5f);
      }
    }
  }
}

TEST(PrimitiveMesh, SolidsFaceOutwardFromTheirCentre) {
  for (Primitive p : {Primitive::Box, Primitive::Sphere, Primitive::Cylinder}) {
    auto mesh = app::make_primitive(p);
    for (size_t i = 0; i < mesh.size(); i += 3) {
      Vec3 centre = (mesh[i].position + mesh[i + 1].position + mesh[i + 2].position) / 3.0f;
      EXPECT_GT(dot(mesh[i].normal, centre), 0) << "primitive " << static_cast<int>(p);
    }
  }
}

TEST(PrimitiveMesh, PlaneFacesUpAndQuadFacesTheCameraBehindIt) {
  auto facing = [](Primitive p, Vec3 dir) {
    for (const auto& v : app::make_primitive(p))
      if (dot(v.normal, dir) > 0.99f) return true;
    return false;
  };
  EXPECT_TRUE(facing(Primitive::Plane, Vec3::up()));
  EXPECT_TRUE(facing(Primitive::Plane, -Vec3::up()));  // two-sided
  EXPECT_TRUE(facing(Primitive::Quad, Vec3{0, 0, -1}));
  for (const auto& v : app::make_primitive(Primitive::Plane)) EXPECT_EQ(v.position.y, 0);
}

}  // namespace
