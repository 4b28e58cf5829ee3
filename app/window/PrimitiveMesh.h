// The unit primitives every visual is drawn with, centred on the origin: a box of side 1, a sphere
// of diameter 1, a cylinder of diameter 1 and height 1 along y, a plane of side 1 facing up and a
// quad of side 1 facing -z. Indexed triangles (a software renderer shades a shared corner once);
// each triangle is wound so that cross(b - a, c - a) points out of the surface, its front. Plane
// and quad are two-sided. Kept low in polygons: the vertex work of a software renderer runs on
// one thread.
#pragma once

#include <cstdint>
#include <vector>

#include "engine/core/Math.h"

namespace app {

// CoarseSphere is the sphere with fewer faces, for small round parts (hands, shoes, the ends of
// arms and legs).
enum class Primitive { Box, Sphere, Cylinder, Plane, Quad, CoarseSphere, Count };

struct MeshVertex {
  eng::Vec3 position;
  eng::Vec3 normal;
};

struct Mesh {
  std::vector<MeshVertex> vertices;
  std::vector<uint16_t> indices;  // three per triangle
};

Mesh make_primitive(Primitive p);

}  // namespace app
