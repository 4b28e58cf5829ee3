// A loaded scene: its name, build index and root objects in order.
#pragma once

#include <string>
#include <vector>

namespace eng {

class GameObject;

class Scene {
 public:
  Scene(std::string name, int build_index) : name_(std::move(name)), build_index_(build_index) {}
  const std::string& name() const { return name_; }
  int build_index() const { return build_index_; }
  const std::vector<GameObject*>& roots() const { return roots_; }
  // A path from the scene root, "Root/A/B", through inactive objects too.
  GameObject* find_path(std::string_view path) const;

 private:
  friend class App;
  friend class GameObject;
  std::string name_;
  int build_index_;
  std::vector<GameObject*> roots_;
};

}  // namespace eng
