/*
 * Collects the objects below this one, depth first with a parent before its children, and turns
 * each neighbouring pair in that list into a line and a sphere.
 */
#include "game/characters/routes/PathScript.h"

#include "engine/scene/GameObject.h"

namespace game {

using namespace eng;

namespace {

void gather_below(GameObject& o, std::vector<Ref<GameObject>>& out) {
  for (GameObject* c : o.children()) {
    out.emplace_back(c);
    gather_below(*c, out);
  }
}

}  // namespace

PathScript::Sketch PathScript::sketch() {
  // Cleared first, or a second sketch would list each object twice.
  path.clear();
  gather_below(game_object(), path);
  Sketch s;
  s.color = rayColor;
  for (size_t i = 1; i < path.size(); ++i) {
    if (!path[i - 1] || !path[i]) continue;
    s.lines.emplace_back(path[i - 1]->position(), path[i]->position());
    s.spheres.push_back(path[i]->position());
  }
  return s;
}

void PathScript::describe(ClassBuilder<PathScript>& c) {
  c.field("rayColor", &PathScript::rayColor).field("path", &PathScript::path);
}

}  // namespace game
