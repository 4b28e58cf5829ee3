// The unit primitives: closed solids whose triangles face outward (the renderer culls the rest),
// within the unit extents a visual's size scales.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "app/window/PrimitiveMesh.h"

namespace {

using app::Primitive;
using eng::Vec3;

TEST(PrimitiveMesh, EveryTriangleFacesAlongItsNormalsAndStaysInTheUnitBox) {
  for (Primitive p : {Primitive::Box, Primitive::Sphere, Primitive::Cylinder, Primitive::Plane,
                      Primitive::Quad, Primitive::CoarseSphere}) {
    app::Mesh mesh = app::make_primitive(p);
    ASSERT_FALSE(mesh.indices.empty());
    ASSERT_EQ(mesh.indices.size() % 3, 0u);
    // An ASSERT, because the loop below subscripts the vertices with these indices unchecked.
    for (uint16_t k : mesh.indices) ASSERT_LT(k, mesh.vertices.size());
    for (size_t i = 0; i < mesh.indices.size(); i += 3) {
      const app::MeshVertex &va = mesh.vertices[mesh.indices[i]], &vb = mesh.vertices[mesh.indices[i + 1]],
                            &vc = mesh.vertices[mesh.indices[i + 2]];
      Vec3 a = va.position, b = vb.position, c = vc.position;
      // The cross product takes its direction from the corner order, and its length is twice the
      // area, so near zero means corners that coincide or lie in a line.
      Vec3 face = cross(b - a, c - a);
      EXPECT_GT(face.length(), 1e-6f) << "degenerate triangle";
      // The sum gives an average direction, which also suits curved surfaces where the corner
      // normals differ; a positive dot means winding and normals agree.
      Vec3 n = va.normal + vb.normal + vc.normal;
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
  for (Primitive p : {Primitive::Box, Primitive::Sphere, Primitive::Cylinder, Primitive::CoarseSphere}) {
    app::Mesh mesh = app::make_primitive(p);
    for (size_t i = 0; i < mesh.indices.size(); i += 3) {
      const auto& v = mesh.vertices;
      const auto& k = mesh.indices;
      // The solids surround the origin, so the vector to a triangle's centre serves as the outward
      // direction. A flat plane at y = 0 would give a dot of 0 and cannot be tested this way.
      Vec3 centre = (v[k[i]].position + v[k[i + 1]].position + v[k[i + 2]].position) / 3.0f;
      EXPECT_GT(dot(v[k[i]].normal, centre), 0) << "primitive " << static_cast<int>(p);
    }
  }
}

TEST(PrimitiveMesh, PlaneFacesUpAndQuadFacesTheCameraBehindIt) {
  auto facing = [](Primitive p, Vec3 dir) {
    // One matching corner is enough, and 0.99 allows unit normals about 8 degrees of tilt, so a
    // two-sided plane can match both up and down.
    for (const auto& v : app::make_primitive(p).vertices)
      if (dot(v.normal, dir) > 0.99f) return true;
    return false;
  };
  EXPECT_TRUE(facing(Primitive::Plane, Vec3::up()));
  EXPECT_TRUE(facing(Primitive::Plane, -Vec3::up()));  // two-sided
  EXPECT_TRUE(facing(Primitive::Quad, Vec3{0, 0, -1}));
  for (const auto& v : app::make_primitive(Primitive::Plane).vertices) EXPECT_EQ(v.position.y, 0);
}

TEST(PrimitiveMesh, TheCoarseSphereIsARoundBallWithFewerFaces) {
  app::Mesh fine = app::make_primitive(Primitive::Sphere);
  app::Mesh coarse = app::make_primitive(Primitive::CoarseSphere);
  // Three indices make a triangle, so this asks for fewer than half the fine sphere's triangles.
  EXPECT_LT(coarse.indices.size() * 2, fine.indices.size());
  // Every corner lies on the ball of diameter 1, and the ball reaches each side of the unit box.
  Vec3 lo, hi;
  for (const auto& v : coarse.vertices) {
    EXPECT_NEAR(v.position.length(), 0.5f, 1e-5f);
    for (int a = 0; a < 3; ++a) {
      lo[a] = std::min(lo[a], v.position[a]);
      hi[a] = std::max(hi[a], v.position[a]);
    }
  }
  // Needs corners practically at both poles and at the +x end; a ring whose corners straddled the
  // x axis would fall short.
  EXPECT_NEAR(lo.y, -0.5f, 1e-5f);
  EXPECT_NEAR(hi.y, 0.5f, 1e-5f);
  EXPECT_NEAR(hi.x, 0.5f, 1e-5f);
}

}  // namespace
