#include "app/window/PrimitiveMesh.h"

#include <cmath>

namespace app {

using eng::Vec3;

namespace {

constexpr int kSlices = 16;
constexpr int kStacks = 10;

// Adds the triangle with the winding that faces `outward`.
void tri(std::vector<MeshVertex>& out, Vec3 a, Vec3 b, Vec3 c, Vec3 na, Vec3 nb, Vec3 nc, Vec3 outward) {
  if (dot(cross(b - a, c - a), outward) < 0) {
    std::swap(b, c);
    std::swap(nb, nc);
  }
  out.push_back({a, na});
  out.push_back({b, nb});
  out.push_back({c, nc});
}

void flat_quad(std::vector<MeshVertex>& out, Vec3 a, Vec3 b, Vec3 c, Vec3 d, Vec3 n) {
  tri(out, a, b, c, n, n, n, n);
  tri(out, a, c, d, n, n, n, n);
}

std::vector<MeshVertex> box() {
  std::vector<MeshVertex> v;
  for (int axis = 0; axis < 3; ++axis)
    for (float side : {-1.0f, 1.0f}) {
      Vec3 n;
      n[axis] = side;
      Vec3 u, w;
      u[(axis + 1) % 3] = 0.5f;
      w[(axis + 2) % 3] = 0.5f;
      Vec3 c = n * 0.5f;
      flat_quad(v, c - u - w, c + u - w, c + u + w, c - u + w, n);
    }
  return v;
}

Vec3 on_sphere(int stack, int slice) {
  float theta = eng::kPi * static_cast<float>(stack) / kStacks;  // from the top
  float phi = 2 * eng::kPi * static_cast<float>(slice) / kSlices;
  return {std::sin(theta) * std::cos(phi), std::cos(theta), std::sin(theta) * std::sin(phi)};
}

std::vector<MeshVertex> sphere() {
  std::vector<MeshVertex> v;
  for (int i = 0; i < kStacks; ++i)
    for (int j = 0; j < kSlices; ++j) {
      Vec3 a = on_sphere(i, j), b = on_sphere(i + 1, j), c = on_sphere(i + 1, j + 1), d = on_sphere(i, j + 1);
      Vec3 mid = (a + b + c + d).normalized();
      if (i > 0) tri(v, a * 0.5f, b * 0.5f, d * 0.5f, a, b, d, mid);
      if (i < kStacks - 1) tri(v, b * 0.5f, c * 0.5f, d * 0.5f, b, c, d, mid);
    }
  return v;
}

std::vector<MeshVertex> cylinder() {
  std::vector<MeshVertex> v;
  Vec3 up = Vec3::up();
  for (int j = 0; j < kSlices; ++j) {
    float p0 = 2 * eng::kPi * static_cast<float>(j) / kSlices, p1 = 2 * eng::kPi * static_cast<float>(j + 1) / kSlices;
    Vec3 n0{std::cos(p0), 0, std::sin(p0)}, n1{std::cos(p1), 0, std::sin(p1)};
    Vec3 a = n0 * 0.5f - up * 0.5f, b = n1 * 0.5f - up * 0.5f, c = n1 * 0.5f + up * 0.5f, d = n0 * 0.5f + up * 0.5f;
    Vec3 mid = (n0 + n1).normalized();
    tri(v, a, b, c, n0, n1, n1, mid);
    tri(v, a, c, d, n0, n1, n0, mid);
    tri(v, up * 0.5f, d, c, up, up, up, up);
    tri(v, -up * 0.5f, a, b, -up, -up, -up, -up);
  }
  return v;
}

std::vector<MeshVertex> two_sided(Vec3 u, Vec3 w, Vec3 n) {
  std::vector<MeshVertex> v;
  flat_quad(v, -u - w, u - w, u + w, -u + w, n);
  flat_quad(v, -u - w, u - w, u + w, -u + w, -n);
  return v;
}

}  // namespace

std::vector<MeshVertex> make_primitive(Primitive p) {
  switch (p) {
    case Primitive::Box: return box();
    case Primitive::Sphere: return sphere();
    case Primitive::Cylinder: return cylinder();
    case Primitive::Plane: return two_sided({0.5f, 0, 0}, {0, 0, 0.5f}, Vec3::up());
    case Primitive::Quad: return two_sided({0.5f, 0, 0}, {0, 0.5f, 0}, {0, 0, -1});
    case Primitive::Count: break;
  }
  return {};
}

}  // namespace app
