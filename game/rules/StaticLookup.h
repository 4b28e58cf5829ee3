// Reading and writing what other parts of the game keep in their static fields, by class and field
// name, for the classes that may be absent from a scene or from this build (the rifle, the splash,
// the briefing, the result panel, the ads manager). Each helper does nothing and returns false or
// empty when the class or the field is not there.
#pragma once

#include <optional>
#include <string_view>

#include "engine/core/Reflect.h"

namespace game {

std::optional<eng::Value> get_static(eng::App& app, std::string_view cls, std::string_view field);
bool set_static(eng::App& app, std::string_view cls, std::string_view field, const eng::Value& v);
// The component held in a static reference, e.g. ("mission_briefing_script", "instance").
eng::Component* static_component(eng::App& app, std::string_view cls, std::string_view field);

template <class T>
std::optional<T> get_static_as(eng::App& app, std::string_view cls, std::string_view field) {
  auto v = get_static(app, cls, field);
  if (!v) return std::nullopt;
  T out{};
  try {
    eng::TraitsFor<T>::from(*v, out);
  } catch (const std::exception&) {
    return std::nullopt;
  }
  return out;
}

// Adds `by` to an int static; false when there is no such static.
bool add_to_static_int(eng::App& app, std::string_view cls, std::string_view field, int by);

}  // namespace game
