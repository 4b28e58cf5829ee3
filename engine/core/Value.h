// A field value of any engine type: what the loader, the scenario runner, button bindings and
// the inspector pass around when they read or write a component's field by name.
#pragma once

#include <string>
#include <variant>
#include <vector>

#include "engine/core/Math.h"
#include "engine/core/Object.h"

namespace eng {

class GameObject;
class Component;

// A template named by its asset path without extension, e.g. "templates/person".
struct TemplateRef {
  std::string path;
  bool empty() const { return path.empty(); }
  bool operator==(const TemplateRef&) const = default;
};

// A reference in loaded content that is still a path; resolved when the objects exist.
struct ObjPath {
  std::string path;
  bool operator==(const ObjPath&) const = default;
};

struct Value;
using ValueList = std::vector<Value>;

struct Value {
  std::variant<std::monostate, bool, int, float, std::string, Vec2, Vec3, Quat, Color, Ref<GameObject>,
               Ref<Component>, TemplateRef, ValueList, ObjPath>
      v;

  Value() = default;
  template <class T>
  Value(T x) : v(std::in_place_type<T>, std::move(x)) {}  // NOLINT: values convert from what they hold
  Value(const char* s) : v(std::string(s)) {}
  Value(double d) : v(static_cast<float>(d)) {}

  template <class T>
  bool is() const {
    return std::holds_alternative<T>(v);
  }
  template <class T>
  const T& as() const {
    return std::get<T>(v);
  }
  bool empty() const { return is<std::monostate>(); }
};

// Readable form for messages and `print` commands.
std::string to_string(const Value& value);

}  // namespace eng
