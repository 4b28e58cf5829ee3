/*
 * Builds the small indexed meshes behind make_primitive as positions and normals around the
 * origin. The shape builders append corners through add_vertex and triangles through tri, which
 * settles the winding itself from an outward direction, so they may list corners in either turn.
 * Corners are shared where the normal is smooth and repeated where it jumps.
 */
#include "app/window/PrimitiveMesh.h"

#include <cmath>

namespace app {

using eng::Vec3;

namespace {

constexpr int kSlices = 12;
constexpr int kStacks = 8;
// A hand or a shoe covers a few pixels: a coarse ball reads the same there.
constexpr int kCoarseSlices = 8;
constexpr int kCoarseStacks = 6;

// Indices are 16 bits, so a mesh must stay within 65536 vertices; the finest sphere here has 9 *
// 13 = 117.
uint16_t add_vertex(Mesh& m, Vec3 p, Vec3 n) {
  m.vertices.push_back({p, n});
  return static_cast<uint16_t>(m.vertices.size() - 1);
}

// Adds the triangle with the winding that faces `outward`.
void tri(Mesh& m, uint16_t a, uint16_t b, uint16_t c, Vec3 outward) {
  Vec3 pa = m.vertices[a].position, pb = m.vertices[b].position, pc = m.vertices[c].position;
  // A negative dot means the triangle faces inward, and swapping two corners turns it round.
  if (dot(cross(pb - pa, pc - pa), outward) < 0) std::swap(b, c);
  m.indices.insert(m.indices.end(), {a, b, c});
}

void flat_quad(Mesh& m, Vec3 a, Vec3 b, Vec3 c, Vec3 d, Vec3 n) {
  uint16_t ia = add_vertex(m, a, n), ib = add_vertex(m, b, n), ic = add_vertex(m, c, n),
           id = add_vertex(m, d, n);
  tri(m, ia, ib, ic, n);
  tri(m, ia, ic, id, n);
}

Mesh box() {
  Mesh m;
  for (int axis = 0; axis < 3; ++axis)
    for (float side : {-1.0f, 1.0f}) {
      Vec3 n;
      // For axis 0 and side 1, n is (1, 0, 0) and the face spans y and z by half a unit each way.
      n[axis] = side;
      Vec3 u, w;
      u[(axis + 1) % 3] = 0.5f;
      w[(axis + 2) % 3] = 0.5f;
      Vec3 c = n * 0.5f;
      flat_quad(m, c - u - w, c + u - w, c + u + w, c - u + w, n);
    }
  return m;
}

Vec3 on_sphere(int stack, int slice, int stacks, int slices) {
  float theta = eng::kPi * static_cast<float>(stack) / static_cast<float>(stacks);  // from the top
  float phi = 2 * eng::kPi * static_cast<float>(slice) / static_cast<float>(slices);
  return {std::sin(theta) * std::cos(phi), std::cos(theta), std::sin(theta) * std::sin(phi)};
}

Mesh sphere(int stacks, int slices) {
  Mesh m;
  // Column j = slices repeats the place of column 0, so at(i, j + 1) needs no wrap-around.
  for (int i = 0; i <= stacks; ++i)
    for (int j = 0; j <= slices; ++j) {
      Vec3 n = on_sphere(i, j, stacks, slices);
      add_vertex(m, n * 0.5f, n);
    }
  auto at = [slices](int i, int j) { return static_cast<uint16_t>(i * (slices + 1) + j); };
  for (int i = 0; i < stacks; ++i)
    for (int j = 0; j < slices; ++j) {
      Vec3 mid = (on_sphere(i, j, stacks, slices) + on_sphere(i + 1, j, stacks, slices) +
                  on_sphere(i + 1, j + 1, stacks, slices) + on_sphere(i, j + 1, stacks, slices))
                     .normalized();
      // The corners of the first row all fall on one pole and those of the last on the other, so
      // there one triangle of the cell has no area and is left out.
      if (i > 0) tri(m, at(i, j), at(i + 1, j), at(i, j + 1), mid);
      if (i < stacks - 1) tri(m, at(i + 1, j), at(i + 1, j + 1), at(i, j + 1), mid);
    }
  return m;
}

Mesh cylinder() {
  Mesh m;
  Vec3 up = Vec3::up();
  uint16_t top = add_vertex(m, up * 0.5f, up), bottom = add_vertex(m, -up * 0.5f, -up);
  for (int j = 0; j < kSlices; ++j) {
    float p0 = 2 * eng::kPi * static_cast<float>(j) / kSlices,
          p1 = 2 * eng::kPi * static_cast<float>(j + 1) / kSlices;
    Vec3 n0{std::cos(p0), 0, std::sin(p0)}, n1{std::cos(p1), 0, std::sin(p1)};
    // The direction of the slice's middle picks the winding, since the normals of its two edges
    // differ.
    Vec3 mid = (n0 + n1).normalized();
    uint16_t a = add_vertex(m, n0 * 0.5f - up * 0.5f, n0), b = add_vertex(m, n1 * 0.5f - up * 0.5f, n1);
    uint16_t c = add_vertex(m, n1 * 0.5f + up * 0.5f, n1), d = add_vertex(m, n0 * 0.5f + up * 0.5f, n0);
    tri(m, a, b, c, mid);
    tri(m, a, c, d, mid);
    // The caps' rims have normals of their own.
    uint16_t ta = add_vertex(m, n0 * 0.5f + up * 0.5f, up), tb = add_vertex(m, n1 * 0.5f + up * 0.5f, up);
    uint16_t ba = add_vertex(m, n0 * 0.5f - up * 0.5f, -up), bb = add_vertex(m, n1 * 0.5f - up * 0.5f, -up);
    tri(m, top, ta, tb, up);
    tri(m, bottom, ba, bb, -up);
  }
  return m;
}

Mesh two_sided(Vec3 u, Vec3 w, Vec3 n) {
  Mesh m;
  // The two faces share places but not vertices: tri winds the second the other way because its
  // normal is -n.
  flat_quad(m, -u - w, u - w, u + w, -u + w, n);
  flat_quad(m, -u - w, u - w, u + w, -u + w, -n);
  return m;
}

}  // namespace

Mesh make_primitive(Primitive p) {
  switch (p) {
    case Primitive::Box:
      return box();
    case Primitive::Sphere:
      return sphere(kStacks, kSlices);
    case Primitive::CoarseSphere:
      return sphere(kCoarseStacks, kCoarseSlices);
    case Primitive::Cylinder:
      return cylinder();
    case Primitive::Plane:
      return two_sided({0.5f, 0, 0}, {0, 0, 0.5f}, Vec3::up());
    case Primitive::Quad:
      return two_sided({0.5f, 0, 0}, {0, 0.5f, 0}, {0, 0, -1});
    case Primitive::Count:
      break;
  }
  // Count, or a value outside the enum, gives an empty mesh.
  return {};
}

}  // namespace app
