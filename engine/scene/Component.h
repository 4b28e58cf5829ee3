// A behaviour attached to a scene object. The engine calls its hooks in the frame order of App::step.
#pragma once

#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "engine/core/Clock.h"  // time() for every component
#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/core/Reflect.h"
#include "engine/core/Sequence.h"

namespace eng {

class App;
class GameObject;
class Collider;
struct Collision;
class Input;
class Random;

class Component : public Object {
 public:
  ~Component() override = default;

  GameObject& game_object() const { return *object_; }
  App& app() const;
  const ClassInfo* class_info() const { return class_; }
  std::string_view class_name() const;

  bool enabled() const { return enabled_; }
  void set_enabled(bool on);
  bool is_active_and_enabled() const;
  bool started() const { return started_; }

  // ---- hooks (override what the component needs; only overridden per-frame hooks are visited) ----
  virtual void on_create() {}
  virtual void on_enable() {}
  virtual void start() {}
  virtual void update() {}
  virtual void fixed_update() {}
  virtual void late_update() {}
  virtual void on_overlay() {}
  virtual void on_trigger_enter(Collider&) {}
  virtual void on_trigger_exit(Collider&) {}
  virtual void on_collision_enter(const Collision&) {}
  virtual void on_disable() {}
  virtual void on_destroy() {}
  virtual void on_focus(bool) {}

  // ---- scheduled operations (by the names the class describes) ----
  void invoke(std::string_view op, float delay);
  void invoke_repeating(std::string_view op, float delay, float rate);
  void cancel_invoke(std::string_view op);
  void cancel_invoke();
  bool is_invoking(std::string_view op) const;
  bool is_invoking() const;

  // ---- timed sequences ----
  void start_sequence(std::string_view name, Sequence seq);
  // Starts the operation `op` that returns a sequence; false when there is none by that name.
  bool start_sequence(std::string_view op);
  void stop_sequence(std::string_view name);
  void stop_all_sequences();

  // ---- short-cuts to the owning object and App ----
  template <class T>
  T* get_component() const;
  Clock& time() const;
  Input& input() const;
  Random& random() const;
  Log& log() const;

  // Reflection: `enabled` is a field of every component.
  static void describe(ClassBuilder<Component>& c);

 private:
  friend class App;
  friend class GameObject;
  const std::vector<Component*>& sibling_components() const;
  GameObject* object_ = nullptr;
  const ClassInfo* class_ = nullptr;
  uint32_t hooks_ = 0;
  bool enabled_ = true;
  bool created_ = false;
  bool started_ = false;
  bool start_queued_ = false;
  bool enable_called_ = false;  // on_enable ran and on_disable has not
};

template <class T>
constexpr uint32_t hook_mask_of() {
  uint32_t m = 0;
  if constexpr (!std::is_same_v<decltype(&T::update), void (Component::*)()>) m |= kHookUpdate;
  if constexpr (!std::is_same_v<decltype(&T::fixed_update), void (Component::*)()>) m |= kHookFixedUpdate;
  if constexpr (!std::is_same_v<decltype(&T::late_update), void (Component::*)()>) m |= kHookLateUpdate;
  if constexpr (!std::is_same_v<decltype(&T::on_overlay), void (Component::*)()>) m |= kHookOverlay;
  if constexpr (!std::is_same_v<decltype(&T::on_focus), void (Component::*)(bool)>) m |= kHookFocus;
  return m;
}

// The first component of `list` that is a T and is not being removed.
template <class T>
T* first_component_of(const std::vector<Component*>& list) {
  for (Component* c : list)
    if (!c->removing())
      if (auto* t = dynamic_cast<T*>(c)) return t;
  return nullptr;
}

template <class T>
T* Component::get_component() const {
  return first_component_of<T>(sibling_components());
}

template <class R>
void op_result(Component& c, const std::string& name, R&& result) {
  if constexpr (std::is_same_v<std::decay_t<R>, Sequence>) {
    c.start_sequence(name, std::forward<R>(result));
  }
}

template <class C>
bool FieldTraits<Ref<C>>::accepts(const Component* c) {
  return dynamic_cast<const C*>(c) != nullptr;
}

template <class T>
ClassInfo& ClassRegistry::add(std::string name) {
  static_assert(std::is_base_of_v<Component, T>);
  auto info = std::make_unique<ClassInfo>();
  info->name = std::move(name);
  info->type = typeid(T);
  info->hooks = hook_mask_of<T>();
  info->create = [] { return std::unique_ptr<Component>(new T()); };
  info->is_instance = [](const Component* c) { return dynamic_cast<const T*>(c) != nullptr; };
  {
    ClassBuilder<Component> base(*info);
    Component::describe(base);
  }
  if constexpr (requires(ClassBuilder<T> & b) { T::describe(b); }) {
    ClassBuilder<T> b(*info);
    T::describe(b);
  }
  ClassInfo* raw = info.get();
  by_name_[raw->name] = raw;
  by_type_[raw->type] = raw;
  classes_.push_back(std::move(info));
  return *raw;
}

}  // namespace eng
