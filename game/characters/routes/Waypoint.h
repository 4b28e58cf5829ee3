// A node of a hand-made route graph: a scene object tagged "Waypoint" with its outgoing edges. An edge
// runs one way unless both ends list each other. The search keeps its bookkeeping on the nodes, so a
// graph serves one search at a time.
#pragma once

#include <vector>

#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/core/Reflect.h"
#include "engine/scene/Component.h"

namespace game {

class Waypoint : public eng::Component {
 public:
  std::vector<eng::Ref<Waypoint>> neighbors;
  // Set by the latest search that reached this node: where it was first reached from, and the
  // length of the way there from the start node.
  eng::Ref<Waypoint> previous;
  float distance = 0;

  eng::Vec3 position() const;

  // The black lines a scene view draws from this node to each of its neighbours.
  struct Line {
    eng::Vec3 from, to;
    eng::Color color;
  };
  std::vector<Line> edge_lines() const;

  static void describe(eng::ClassBuilder<Waypoint>& c);
};

}  // namespace game
