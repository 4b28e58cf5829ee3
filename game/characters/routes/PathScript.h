// A sketch of a route for whoever lays out a scene: every object below this one, in hierarchy order,
// joined by lines in `rayColor`, with a small sphere round each point after the first. Nothing in
// play reads it; a scene view draws what `sketch` returns.
#pragma once

#include <vector>

#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/core/Reflect.h"
#include "engine/scene/Component.h"

namespace eng {
class GameObject;
}

namespace game {

class PathScript : public eng::Component {
 public:
  eng::Color rayColor{1, 1, 1, 1};
  // Rebuilt by every `sketch`.
  std::vector<eng::Ref<eng::GameObject>> path;

  static constexpr float kSphereRadius = 0.3f;
  struct Sketch {
    std::vector<std::pair<eng::Vec3, eng::Vec3>> lines;
    std::vector<eng::Vec3> spheres;  // centres, radius kSphereRadius
    eng::Color color;
  };
  Sketch sketch();

  static void describe(eng::ClassBuilder<PathScript>& c);
};

}  // namespace game
