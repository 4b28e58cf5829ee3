// A named, tagged object of a scene with a transform, ordered children and components.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/scene/Component.h"

namespace eng {

class App;
class Scene;

// An object is linked from one list at a time, its parent's children_ or its scene's roots_, and
// set_parent moves it between them. Child and component pointers are raw and the destructor is
// defaulted, so destroying an object does not delete what they point to.
class GameObject : public Object {
 public:
  explicit GameObject(App& app, std::string name);
  ~GameObject() override;

  App& app() const { return *app_; }
  Scene* scene() const;

  const std::string& name() const { return name_; }
  void set_name(std::string name);
  const std::string& tag() const { return tag_; }
  void set_tag(std::string tag);
  bool compare_tag(std::string_view tag) const { return tag_ == tag; }

  // The object's own switch, which can be on while active_in_hierarchy is false because of an
  // inactive ancestor.
  bool active_self() const { return active_self_; }
  bool active_in_hierarchy() const { return active_in_hierarchy_; }
  void set_active(bool on);

  // ---- hierarchy ----
  GameObject* parent() const { return parent_; }
  // Moves this object under `parent` (null: a root of its scene), keeping its world pose when asked.
  void set_parent(GameObject* parent, bool keep_world = true);
  // The order is the sibling order that child and set_sibling_index work with. Objects being
  // removed may still be listed, which is why find tests removing().
  const std::vector<GameObject*>& children() const { return children_; }
  int child_count() const { return static_cast<int>(children_.size()); }
  GameObject* child(int index) const;
  int sibling_index() const;
  void set_sibling_index(int index);
  GameObject* root();
  bool is_child_of(const GameObject& other) const;
  // A path below this object, "A/B/C", through inactive objects too; null when nothing matches.
  GameObject* find(std::string_view path) const;
  // Path from the scene root, "Root/A/B".
  std::string path() const;

  // ---- transform ----
  Vec3 local_position() const { return local_position_; }
  Quat local_rotation() const { return local_rotation_; }
  Vec3 local_scale() const { return local_scale_; }
  void set_local_position(Vec3 p);
  void set_local_rotation(Quat q);
  void set_local_scale(Vec3 s);
  Vec3 local_euler_angles() const { return local_rotation_.euler_angles(); }
  void set_local_euler_angles(Vec3 e) { set_local_rotation(Quat::euler(e)); }

  Vec3 position() const;
  Quat rotation() const;
  // The product of the scales up the parent chain; there is no world setter to match it.
  Vec3 lossy_scale() const;
  void set_position(Vec3 p);
  void set_rotation(Quat q);
  Vec3 euler_angles() const { return rotation().euler_angles(); }
  void set_euler_angles(Vec3 e) { set_rotation(Quat::euler(e)); }
  void set_position_and_rotation(Vec3 p, Quat q);

  // Built from rotation alone, so the axis vectors keep their length whatever the object's scale.
  Vec3 forward() const { return rotation() * Vec3::forward(); }
  Vec3 right() const { return rotation() * Vec3::right(); }
  Vec3 up() const { return rotation() * Vec3::up(); }
  const Mat4& local_to_world() const;
  // Inverted afresh on each call, since only the forward matrix is cached; keep the result when
  // converting many points.
  Mat4 world_to_local() const { return local_to_world().inverse_affine(); }
  Vec3 transform_point(Vec3 p) const { return local_to_world().transform_point(p); }
  Vec3 inverse_transform_point(Vec3 p) const { return world_to_local().transform_point(p); }
  // Directions are only rotated, while transform_point also applies scale and translation.
  Vec3 transform_direction(Vec3 d) const { return rotation() * d; }
  Vec3 inverse_transform_direction(Vec3 d) const { return rotation().inverse() * d; }
  // By default d runs along the object's own rotated axes, without its scale: facing sideways, a
  // forward step of 1 still moves one world unit.
  void translate(Vec3 d, bool world_space = false);
  void rotate(Vec3 euler_degrees, bool world_space = false);
  void look_at(Vec3 target, Vec3 world_up = Vec3::up());
  // Grows whenever the world pose of this object changes (its own or an ancestor's move).
  uint64_t transform_version() const { return transform_version_; }

  // ---- components ----
  const std::vector<Component*>& components() const { return components_; }
  template <class T>
  T* get_component() const {
    // Components being removed are passed over, so a dying one does not hide a live one later in
    // the list.
    return first_component_of<T>(components_);
  }
  template <class T>
  std::vector<T*> get_components() const {
    std::vector<T*> out;
    for (Component* c : components_)
      if (!c->removing())
        if (auto* t = dynamic_cast<T*>(c)) out.push_back(t);
    return out;
  }
  // Searches this object, then its children depth first; inactive ones only when asked.
  template <class T>
  T* get_component_in_children(bool include_inactive = false) const {
    // An inactive object ends the search for its whole branch, since its descendants are inactive
    // with it.
    if (!include_inactive && !active_in_hierarchy_) return nullptr;
    if (T* t = get_component<T>()) return t;
    // Each child's branch is finished before the next child, so a deep match under the first child
    // beats a direct match on the second.
    for (GameObject* c : children_)
      if (T* t = c->get_component_in_children<T>(include_inactive)) return t;
    return nullptr;
  }
  template <class T>
  std::vector<T*> get_components_in_children(bool include_inactive = false) const {
    std::vector<T*> out;
    collect_in_children<T>(out, include_inactive);
    return out;
  }
  // Starts at this object and goes up to the root, paying no heed to whether the objects are
  // active.
  template <class T>
  T* get_component_in_parent() const {
    for (const GameObject* o = this; o; o = o->parent_)
      if (T* t = o->get_component<T>()) return t;
    return nullptr;
  }
  Component* get_component(const ClassInfo& cls) const;
  template <class T>
  T& add_component();
  Component& add_component(const ClassInfo& cls);

 private:
  friend class App;
  friend class Scene;
  template <class T>
  void collect_in_children(std::vector<T*>& out, bool include_inactive) const {
    // The same pruning as in get_component_in_children, but matches are gathered in one shared
    // list, parents before children.
    if (!include_inactive && !active_in_hierarchy_) return;
    for (T* t : get_components<T>()) out.push_back(t);
    for (GameObject* c : children_) c->collect_in_children<T>(out, include_inactive);
  }
  // Must follow every change to the local transform or the parent, or this object and its
  // descendants keep stale matrices.
  void mark_transform_dirty();
  // Hands a new component to the App, which wakes it.
  void adopt_component(Component* c);

  App* app_;
  Scene* scene_ = nullptr;  // roots only; children reach it through the root
  std::string name_;
  std::string tag_ = "Untagged";
  bool active_self_ = true;
  // Starts false until the App activates the object. This class only compares against it and calls
  // on_active_changed; the App is a friend and does the writing.
  bool active_in_hierarchy_ = false;
  bool indexed_ = false;
  GameObject* parent_ = nullptr;
  std::vector<GameObject*> children_;
  std::vector<Component*> components_;
  // The local values are what is stored; world pose is derived from them and the parent chain.
  Vec3 local_position_;
  Quat local_rotation_;
  Vec3 local_scale_ = Vec3::one();
  // Mutable so that the const local_to_world can refill the cache; it is valid only while
  // world_dirty_ is false.
  mutable Mat4 world_;
  mutable bool world_dirty_ = true;
  // Starts at 1, so a reader that remembers 0 as its last seen version treats a new object as
  // changed.
  uint64_t transform_version_ = 1;
};

// The hook mask comes from T at compile time and must be stored before the App adopts the
// component. The ClassInfo overload copies the mask from the class record instead.
template <class T>
T& GameObject::add_component() {
  T* c = new T();
  c->hooks_ = hook_mask_of<T>();
  adopt_component(c);
  return *c;
}

}  // namespace eng
