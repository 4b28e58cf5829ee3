/*
 * Gives a route node its place in the scene, taken from its object, and the lines to its
 * neighbours.
 */
#include "game/characters/routes/Waypoint.h"

#include "engine/scene/GameObject.h"

namespace game {

using namespace eng;

Vec3 Waypoint::position() const { return game_object().position(); }

std::vector<Waypoint::Line> Waypoint::edge_lines() const {
  std::vector<Line> out;
  // Empty references are skipped; an edge listed by both ends yields a line from each.
  for (const auto& n : neighbors)
    if (const Waypoint* w = n.get()) out.push_back({position(), w->position(), Color(0, 0, 0, 1)});
  return out;
}

void Waypoint::describe(ClassBuilder<Waypoint>& c) {
  c.field("neighbors", &Waypoint::neighbors)
      .field("previous", &Waypoint::previous)
      .field("distance", &Waypoint::distance);
}

}  // namespace game
