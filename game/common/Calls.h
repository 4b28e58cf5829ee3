// Reaching a component by its class name: for the places where one part of the game calls into a
// component that may not be in this scene (or this build), and for data-driven bindings. Each
// helper does nothing and returns false when the object, the class or the member is not there.
#pragma once

#include <optional>
#include <string_view>

#include "engine/scene/Component.h"

namespace game {

// The first component of the named class on `obj` (subclasses count), or null.
eng::Component* find_component(eng::GameObject* obj, std::string_view cls);
// Calls a named operation (with no argument, or one value).
bool call(eng::GameObject* obj, std::string_view cls, std::string_view op, const eng::Value& arg = {});
bool call(eng::Component* comp, std::string_view op, const eng::Value& arg = {});
bool set_enabled(eng::GameObject* obj, std::string_view cls, bool on);
bool set_field(eng::GameObject* obj, std::string_view cls, std::string_view field, const eng::Value& v);
std::optional<eng::Value> get_field(eng::GameObject* obj, std::string_view cls, std::string_view field);

template <class T>
std::optional<T> get_field_as(eng::GameObject* obj, std::string_view cls, std::string_view field) {
  auto v = get_field(obj, cls, field);
  if (!v) return std::nullopt;
  T out{};
  try {
    eng::TraitsFor<T>::from(*v, out);
  } catch (const std::exception&) {
    return std::nullopt;
  }
  return out;
}

}  // namespace game
