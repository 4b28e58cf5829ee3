// Walks its object along a route over the "Waypoint" graph at a constant speed, without physics or
// navigation mesh: the node nearest to the mover and the node nearest to the destination are joined
// by a best-first search (length so far plus straight-line distance to the goal), then the mover
// slides leg by leg from its own position through the nodes after the start node to the goal.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/core/Math.h"
#include "engine/core/Reflect.h"
#include "engine/scene/Component.h"

namespace game {

class Waypoint;

class PathManager_WP : public eng::Component {
 public:
  float walkSpeed = 5;
  // The remaining route, the next position to reach at the back; none while the mover stands.
  std::optional<std::vector<eng::Vec3>> currentPath;
  eng::Vec3 currentWaypointPosition;
  float moveTimeTotal = 0;
  float moveTimeCurrent = 0;

  // Plans a route from where the mover is to `destination` and starts walking it, in place of any
  // route in progress. No waypoints, no way to the goal, or the same node nearest to both ends: the
  // mover stays where it is.
  void NavigateTo(eng::Vec3 destination);
  // The same toward a scene object by name or path, for layout bindings; an unknown name is logged.
  void NavigateToObject(std::string name);
  void Stop();
  // The waypoint nearest to `target` (the first one found among equally near); null when the scene
  // has none.
  Waypoint* FindClosestWaypoint(eng::Vec3 target) const;

  bool walking() const { return currentPath && !currentPath->empty(); }

  void update() override;

  static void describe(eng::ClassBuilder<PathManager_WP>& c);
};

}  // namespace game
