/*
 * Keeps an object's place in the scene tree and its transform, and reports changes to the App.
 * Transform setters write local values and flag the subtree through mark_transform_dirty;
 * local_to_world later rebuilds matrices on demand. Activity takes another path: set_active and
 * set_parent work out whether the object is now active under its parent and leave the update to
 * App::on_active_changed.
 */
#include "engine/scene/GameObject.h"

#include <algorithm>

#include "engine/core/App.h"
#include "engine/core/Math.h"
#include "engine/core/Reflect.h"
#include "engine/scene/Scene.h"

namespace eng {

GameObject::GameObject(App& app, std::string name) : app_(&app), name_(std::move(name)) {}

GameObject::~GameObject() = default;

Scene* GameObject::scene() const {
  const GameObject* o = this;
  while (o->parent_) o = o->parent_;
  return o->scene_;
}

void GameObject::set_name(std::string name) {
  std::string old = std::move(name_);
  name_ = std::move(name);
  // The App receives the old name beside the current tag; set_tag mirrors this with the old tag.
  app_->rename_indexed(*this, old, tag_);
}

void GameObject::set_tag(std::string tag) {
  std::string old = std::move(tag_);
  tag_ = std::move(tag);
  app_->rename_indexed(*this, name_, old);
}

void GameObject::set_active(bool on) {
  if (active_self_ == on) return;
  active_self_ = on;
  // Without a parent, being in a scene stands in for an active parent. Switching on a child of an
  // inactive parent changes active_self_ alone: now stays false and the App is not called.
  bool parent_active = parent_ ? parent_->active_in_hierarchy_ : (scene_ != nullptr);
  bool now = on && parent_active;
  if (now != active_in_hierarchy_) app_->on_active_changed(*this, now);
}

GameObject* GameObject::child(int index) const {
  if (index < 0 || index >= child_count()) return nullptr;
  return children_[static_cast<size_t>(index)];
}

int GameObject::sibling_index() const {
  // With neither parent nor scene the search runs over the object's own children, does not find
  // it, and gives 0.
  const auto& list = parent_ ? parent_->children_ : (scene_ ? scene_->roots_ : children_);
  auto it = std::find(list.begin(), list.end(), this);
  return it == list.end() ? 0 : static_cast<int>(it - list.begin());
}

void GameObject::set_sibling_index(int index) {
  auto& list = parent_ ? parent_->children_ : (scene_ ? scene_->roots_ : children_);
  auto it = std::find(list.begin(), list.end(), this);
  if (it == list.end()) return;
  list.erase(it);
  // Clamped after the erase, against the shortened list: in a list of three, index 9 becomes 2,
  // the end.
  index = std::clamp(index, 0, static_cast<int>(list.size()));
  list.insert(list.begin() + index, this);
}

GameObject* GameObject::root() {
  GameObject* o = this;
  while (o->parent_) o = o->parent_;
  return o;
}

// An object counts as its own child here, which lets set_parent refuse the object itself as well
// as its descendants.
bool GameObject::is_child_of(const GameObject& other) const {
  for (const GameObject* o = this; o; o = o->parent_)
    if (o == &other) return true;
  return false;
}

void GameObject::set_parent(GameObject* parent, bool keep_world) {
  // An unchanged parent ends the call, except for a parentless object without a scene, which goes
  // on to join one.
  if (parent == parent_ && (parent || scene_)) return;
  if (parent && parent->is_child_of(*this)) return;  // would make a loop
  // World pose and scene must be read before the links change, because they are worked out through
  // parent_.
  Vec3 wp = position();
  Quat wr = rotation();
  Vec3 ws = lossy_scale();
  Scene* old_scene = scene();
  if (parent_) {
    std::erase(parent_->children_, this);
  } else if (scene_) {
    std::erase(scene_->roots_, this);
  }
  parent_ = parent;
  if (parent) {
    scene_ = nullptr;
    parent->children_.push_back(this);
  } else {
    scene_ = old_scene ? old_scene : &app_->active_scene();
    scene_->roots_.push_back(this);
  }
  if (keep_world) {
    if (parent) {
      Quat pr = parent->rotation();
      Vec3 ps = parent->lossy_scale();
      // These values are relative to the new parent, whose own transform this move leaves alone.
      local_position_ = parent->inverse_transform_point(wp);
      local_rotation_ = (pr.inverse() * wr).normalized();
      // World scale 6 under a parent scale of 2 becomes local 3; an axis where the parent's scale
      // is 0 keeps the world value, avoiding a division by zero.
      local_scale_ = {ps.x != 0 ? ws.x / ps.x : ws.x, ps.y != 0 ? ws.y / ps.y : ws.y,
                      ps.z != 0 ? ws.z / ps.z : ws.z};
    } else {
      local_position_ = wp;
      local_rotation_ = wr;
      local_scale_ = ws;
    }
  }
  mark_transform_dirty();
  // A root has a scene by this point, so only its own switch decides.
  bool parent_active = parent ? parent->active_in_hierarchy_ : true;
  bool now = active_self_ && parent_active;
  if (now != active_in_hierarchy_) app_->on_active_changed(*this, now);
}

GameObject* GameObject::find(std::string_view path) const {
  const GameObject* cur = this;
  while (!path.empty()) {
    size_t slash = path.find('/');
    std::string_view part = path.substr(0, slash);
    path = slash == std::string_view::npos ? std::string_view{} : path.substr(slash + 1);
    // Empty parts are skipped, so "A//B" equals "A/B" and an empty path gives this object.
    if (part.empty() || part == ".") continue;
    if (part == "..") {
      cur = cur->parent_;
      if (!cur) return nullptr;
      continue;
    }
    const GameObject* next = nullptr;
    // The first live child of that name is final: if two are called "A" and only the second holds
    // "B", "A/B" gives null.
    for (GameObject* c : cur->children_)
      if (!c->removing() && c->name_ == part) {
        next = c;
        break;
      }
    if (!next) return nullptr;
    cur = next;
  }
  return const_cast<GameObject*>(cur);
}

std::string GameObject::path() const {
  std::string p = name_;
  for (const GameObject* o = parent_; o; o = o->parent_) p = o->name_ + "/" + p;
  return p;
}

// Visits the whole subtree even where it is already dirty, so that each version number still grows
// with every change.
void GameObject::mark_transform_dirty() {
  world_dirty_ = true;
  ++transform_version_;
  for (GameObject* c : children_) c->mark_transform_dirty();
}

void GameObject::set_local_position(Vec3 p) {
  local_position_ = p;
  mark_transform_dirty();
}
void GameObject::set_local_rotation(Quat q) {
  local_rotation_ = q.normalized();
  mark_transform_dirty();
}
void GameObject::set_local_scale(Vec3 s) {
  local_scale_ = s;
  mark_transform_dirty();
}

const Mat4& GameObject::local_to_world() const {
  if (world_dirty_) {
    Mat4 local = Mat4::trs(local_position_, local_rotation_, local_scale_);
    // The recursion refreshes dirty ancestors first; a clean one returns its cached matrix at
    // once.
    world_ = parent_ ? parent_->local_to_world() * local : local;
    world_dirty_ = false;
  }
  return world_;
}

Vec3 GameObject::position() const {
  const Mat4& m = local_to_world();
  return {m.at(0, 3), m.at(1, 3), m.at(2, 3)};
}

// Composed from the local rotations up the chain, not taken from the matrix, so scale cannot
// distort it.
Quat GameObject::rotation() const {
  Quat q = local_rotation_;
  for (const GameObject* o = parent_; o; o = o->parent_) q = o->local_rotation_ * q;
  return q;
}

// Multiplies scales axis by axis and ignores rotation, so it is approximate under a rotated,
// unevenly scaled ancestor.
Vec3 GameObject::lossy_scale() const {
  Vec3 s = local_scale_;
  for (const GameObject* o = parent_; o; o = o->parent_) s = mul(s, o->local_scale_);
  return s;
}

void GameObject::set_position(Vec3 p) {
  // Under an unrotated, unscaled parent at x = 10, a world x of 12 is stored as 2.
  local_position_ = parent_ ? parent_->inverse_transform_point(p) : p;
  mark_transform_dirty();
}

void GameObject::set_rotation(Quat q) {
  local_rotation_ = parent_ ? (parent_->rotation().inverse() * q).normalized() : q.normalized();
  mark_transform_dirty();
}

void GameObject::set_position_and_rotation(Vec3 p, Quat q) {
  local_position_ = parent_ ? parent_->inverse_transform_point(p) : p;
  local_rotation_ = parent_ ? (parent_->rotation().inverse() * q).normalized() : q.normalized();
  mark_transform_dirty();
}

void GameObject::translate(Vec3 d, bool world_space) {
  set_position(position() + (world_space ? d : rotation() * d));
}

void GameObject::rotate(Vec3 e, bool world_space) {
  Quat r = Quat::euler(e);
  // The side of the product picks the axes: r on the left turns about world axes, r on the right
  // about the object's own.
  if (world_space)
    set_rotation(r * rotation());
  else
    set_local_rotation(local_rotation_ * r);
}

void GameObject::look_at(Vec3 target, Vec3 world_up) {
  Vec3 d = target - position();
  // A target within about 1e-6 units gives no usable direction, so the rotation is kept.
  if (d.length_sq() < 1e-12f) return;
  set_rotation(Quat::look_rotation(d, world_up));
}

Component* GameObject::get_component(const ClassInfo& cls) const {
  for (Component* c : components_)
    if (!c->removing() && cls.is_instance && cls.is_instance(c)) return c;
  return nullptr;
}

void GameObject::adopt_component(Component* c) { app_->attach(*this, c, false); }

Component& GameObject::add_component(const ClassInfo& cls) {
  // release gives up the unique_ptr's ownership before the App takes the component; the hook mask
  // is set before attaching.
  Component* c = cls.create().release();
  c->hooks_ = cls.hooks;
  app_->attach(*this, c, false);
  return *c;
}

}  // namespace eng
