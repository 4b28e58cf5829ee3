/*
 * Resolves a path by matching its first part against the live roots and handing the rest to
 * GameObject::find. Roots sharing a name are tried in turn.
 */
#include "engine/scene/Scene.h"

#include "engine/scene/GameObject.h"

namespace eng {

GameObject* Scene::find_path(std::string_view path) const {
  size_t slash = path.find('/');
  std::string_view first = path.substr(0, slash);
  std::string_view rest = slash == std::string_view::npos ? std::string_view{} : path.substr(slash + 1);
  for (GameObject* r : roots_) {
    if (r->removing() || r->name() != first) continue;
    if (GameObject* o = r->find(rest)) return o;
  }
  return nullptr;
}

}  // namespace eng
