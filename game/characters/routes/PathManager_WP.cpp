#include "game/characters/routes/PathManager_WP.h"

#include <algorithm>
#include <iterator>
#include <limits>
#include <unordered_set>

#include "engine/core/App.h"
#include "engine/scene/GameObject.h"
#include "game/characters/routes/Waypoint.h"

namespace game {

using namespace eng;

namespace {

// The search's open set: entries kept in ascending order of key, equal keys in the order they came.
struct OpenEntry {
  float key;
  Waypoint* node;
};

void put_open(std::vector<OpenEntry>& open, OpenEntry e) {
  auto at = std::upper_bound(open.begin(), open.end(), e.key,
                             [](float k, const OpenEntry& x) { return k < x.key; });
  open.insert(at, e);
}

}  // namespace

Waypoint* PathManager_WP::FindClosestWaypoint(Vec3 target) const {
  GameObject* best = nullptr;
  float best_d = 0;
  for (GameObject* o : app().find_all_with_tag("Waypoint")) {
    float d = distance(o->position(), target);
    if (!best || d < best_d) {
      best = o;
      best_d = d;
    }
  }
  return best ? best->get_component<Waypoint>() : nullptr;
}

void PathManager_WP::NavigateTo(Vec3 destination) {
  currentPath.emplace();
  Waypoint* start = FindClosestWaypoint(game_object().position());
  Waypoint* goal = FindClosestWaypoint(destination);
  if (!start || !goal || start == goal) return;

  std::vector<OpenEntry> open{{0, start}};
  // Every node that has had an entry in the open set (whether still there or closed since): none
  // is entered twice.
  std::unordered_set<const Waypoint*> seen{start};
  start->previous = nullptr;
  start->distance = 0;
  bool reached = false;
  while (!open.empty()) {
    Waypoint* current = open.front().node;
    open.erase(open.begin());
    float d = current->distance;
    if (current == goal) {
      reached = true;
      break;
    }
    for (const auto& ref : current->neighbors) {
      Waypoint* n = ref.get();
      if (!n || !seen.insert(n).second) continue;
      n->previous = current;
      n->distance = d + distance(current->position(), n->position());
      put_open(open, {n->distance + distance(n->position(), goal->position()), n});
    }
  }
  if (!reached) return;

  // Pushed from the goal back: every node that was reached from another, then the mover's own
  // position on top, so the walk starts from where the mover stands and skips the start node.
  for (Waypoint* w = goal; w && w->previous; w = w->previous.get()) currentPath->push_back(w->position());
  currentPath->push_back(game_object().position());
}

void PathManager_WP::NavigateToObject(std::string name) {
  if (GameObject* o = app().find(name))
    NavigateTo(o->position());
  else
    log().error("PathManager_WP on \"" + game_object().path() + "\": no object \"" + name + "\" to walk to");
}

void PathManager_WP::Stop() {
  currentPath.reset();
  moveTimeTotal = 0;
  moveTimeCurrent = 0;
}

void PathManager_WP::update() {
  if (!walking()) return;
  if (moveTimeTotal > moveTimeCurrent) {
    moveTimeCurrent = std::min(moveTimeCurrent + time().delta, moveTimeTotal);
    game_object().set_position(
        lerp(currentWaypointPosition, currentPath->back(), moveTimeCurrent / moveTimeTotal));
    return;
  }
  currentWaypointPosition = currentPath->back();
  currentPath->pop_back();
  if (!currentPath->empty()) {
    moveTimeCurrent = 0;
    // A mover without speed stays at the start of its leg.
    moveTimeTotal = walkSpeed > 0 ? distance(currentWaypointPosition, currentPath->back()) / walkSpeed
                                  : std::numeric_limits<float>::infinity();
  } else {
    Stop();
  }
}

void PathManager_WP::describe(ClassBuilder<PathManager_WP>& c) {
  c.field("walkSpeed", &PathManager_WP::walkSpeed)
      .field("currentWaypointPosition", &PathManager_WP::currentWaypointPosition)
      .field("moveTimeTotal", &PathManager_WP::moveTimeTotal)
      .field("moveTimeCurrent", &PathManager_WP::moveTimeCurrent)
      .op("NavigateTo", &PathManager_WP::NavigateToObject)
      .op("Stop", &PathManager_WP::Stop);
}

}  // namespace game
