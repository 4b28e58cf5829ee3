// Reaching a component, its fields, operations and statics by class and member name, through the
// engine's reflection. Only for what the game's data names, and for the classes listed in
// game/common/Seams.h that the game does not build yet; every other class is called through its type.
// Each helper does nothing and returns false or empty when the object or the component is not
// there. A wrong name (a class that is not registered, a member the class does not describe) also
// writes one line to the App's log, once per class and member in each App.
#pragma once

#include <optional>
#include <string_view>

#include "engine/core/App.h"
#include "engine/scene/Component.h"

namespace game::by_name {

// A class and one of its members (a field, an operation or a static field), by name. An empty
// member names the class alone.
struct Member {
  std::string_view cls;
  std::string_view name;
};

// The first component of class `cls` on `obj` (subclasses count), or null.
eng::Component* component(eng::App& app, eng::GameObject* obj, std::string_view cls);
// The same on `obj` or its nearest parent that has one.
eng::Component* component_in_parents(eng::App& app, eng::GameObject* obj, std::string_view cls);
// The component that the static reference `instance` names; else the first component of its class
// in the loaded scenes, active or not.
eng::Component* instance(eng::App& app, const Member& instance);

// Calls a described operation (with no argument, or one value) on the first component of its class
// on `obj`, or on `c`.
bool call(eng::App& app, eng::GameObject* obj, const Member& op, const eng::Value& arg = {});
bool call(eng::App& app, eng::Component* c, const Member& op, const eng::Value& arg = {});
// Switches the first component of the member's class on `obj` on or off.
bool set_enabled(eng::App& app, eng::GameObject* obj, const Member& cls, bool on);

bool set_field(eng::App& app, eng::GameObject* obj, const Member& field, const eng::Value& v);
std::optional<eng::Value> get_field(eng::App& app, eng::GameObject* obj, const Member& field);

std::optional<eng::Value> get_static(eng::App& app, const Member& field);
bool set_static(eng::App& app, const Member& field, const eng::Value& v);
// Adds `by` to an int static; false when there is no such static.
bool add_to_static_int(eng::App& app, const Member& field, int by);
// The component held in a static reference, or null.
eng::Component* static_component(eng::App& app, const Member& field);

template <class T>
std::optional<T> as(const std::optional<eng::Value>& v) {
  if (!v) return std::nullopt;
  T out{};
  try {
    eng::TraitsFor<T>::from(*v, out);
  } catch (const std::exception&) {
    return std::nullopt;
  }
  return out;
}

}  // namespace game::by_name
