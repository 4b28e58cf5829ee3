/*
 * Turns loosely typed values into C++ field values and looks up class descriptions by name or
 * type. Each from function takes its own kind, and some also take a close relative, such as an int
 * for a float or a component for its object. Anything else goes to throw_type_mismatch, which
 * builds its message from describe and value_kind. The throw comes before out is written, so a
 * rejected value leaves the target as it was.
 */
#include "engine/core/Reflect.h"

#include <cmath>

#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"

namespace eng {

namespace {
const char* kind_name(FieldKind k) {
  switch (k) {
    case FieldKind::Bool:
      return "bool";
    case FieldKind::Int:
      return "int";
    case FieldKind::Float:
      return "number";
    case FieldKind::String:
      return "string";
    case FieldKind::Vec2:
      return "2-vector";
    case FieldKind::Vec3:
      return "3-vector";
    case FieldKind::Quat:
      return "rotation";
    case FieldKind::Color:
      return "colour";
    case FieldKind::Object:
      return "object reference";
    case FieldKind::Component:
      return "component reference";
    case FieldKind::Template:
      return "template reference";
    case FieldKind::List:
      return "list";
  }
  return "?";
}

// The case numbers are positions in the variant inside Value, so a change to the order of its
// alternatives must be repeated here.
const char* value_kind(const Value& v) {
  switch (v.v.index()) {
    case 0:
      return "nothing";
    case 1:
      return "bool";
    case 2:
      return "int";
    case 3:
      return "number";
    case 4:
      return "string";
    case 5:
      return "2-vector";
    case 6:
      return "3-vector";
    case 7:
      return "rotation";
    case 8:
      return "colour";
    case 9:
      return "object reference";
    case 10:
      return "component reference";
    case 11:
      return "template reference";
    case 12:
      return "list";
    case 13:
      return "path";
  }
  return "?";
}
}  // namespace

// Recurses through element, so a nested list reads "list of list of int"; a list without an
// element type is just "list".
std::string describe(const TypeDesc& type) {
  if (type.kind == FieldKind::List && type.element) return std::string("list of ") + describe(*type.element);
  return kind_name(type.kind);
}

void throw_type_mismatch(const TypeDesc& want, const Value& got) {
  throw std::invalid_argument("expected " + describe(want) + ", got " + value_kind(got));
}

#define ENG_SIMPLE_FROM(CppType)                                  \
  void FieldTraits<CppType>::from(const Value& v, CppType& out) { \
    if (!v.is<CppType>()) throw_type_mismatch(desc(), v);         \
    out = v.as<CppType>();                                        \
  }
ENG_SIMPLE_FROM(bool)
ENG_SIMPLE_FROM(std::string)
ENG_SIMPLE_FROM(Vec2)
ENG_SIMPLE_FROM(Vec3)
ENG_SIMPLE_FROM(Color)
ENG_SIMPLE_FROM(TemplateRef)
#undef ENG_SIMPLE_FROM

void FieldTraits<int>::from(const Value& v, int& out) {
  // A float is accepted only when it is whole: 3.0 becomes 3, while 3.5 is a mismatch rather than
  // being rounded.
  if (v.is<int>()) {
    out = v.as<int>();
  } else if (v.is<float>() && std::floor(v.as<float>()) == v.as<float>()) {
    out = static_cast<int>(v.as<float>());
  } else {
    throw_type_mismatch(desc(), v);
  }
}

void FieldTraits<float>::from(const Value& v, float& out) {
  if (v.is<float>()) {
    out = v.as<float>();
  } else if (v.is<int>()) {
    out = static_cast<float>(v.as<int>());
  } else {
    throw_type_mismatch(desc(), v);
  }
}

void FieldTraits<Quat>::from(const Value& v, Quat& out) {
  if (v.is<Quat>()) {
    out = v.as<Quat>();
  } else if (v.is<Vec3>()) {
    out = Quat::euler(v.as<Vec3>());
  } else {
    throw_type_mismatch(desc(), v);
  }
}

void FieldTraits<Ref<GameObject>>::from(const Value& v, Ref<GameObject>& out) {
  if (v.is<Ref<GameObject>>()) {
    out = v.as<Ref<GameObject>>();
  } else if (v.is<Ref<Component>>()) {
    Component* c = v.as<Ref<Component>>().get();
    // A component stands for the object it sits on; if the component is already gone, the result
    // is an empty handle.
    out = c ? Ref<GameObject>(&c->game_object()) : Ref<GameObject>();
  } else if (v.empty()) {
    out = {};
  } else {
    throw_type_mismatch(desc(), v);
  }
}

// Returns false instead of throwing because the wanted class is known only to the caller,
// FieldTraits<Ref<C>>::from, which reports the mismatch and also checks the class of the target.
bool component_ref_from(const Value& v, Ref<Component>& out) {
  if (v.is<Ref<Component>>()) {
    out = v.as<Ref<Component>>();
    return true;
  }
  if (v.empty()) {
    out = {};
    return true;
  }
  return false;
}

const FieldInfo* ClassInfo::field(std::string_view n) const {
  for (const auto& f : fields)
    if (f.name == n) return &f;
  return nullptr;
}

// The result points into ops, and the scheduler's pending invokes keep it, so the list must not
// grow or be reordered while they wait.
const OpInfo* ClassInfo::op(std::string_view n) const {
  for (const auto& o : ops)
    if (o.name == n) return &o;
  return nullptr;
}

const StaticFieldInfo* ClassInfo::static_field(std::string_view n) const {
  for (const auto& s : statics)
    if (s.name == n) return &s;
  return nullptr;
}

ClassRegistry::ClassRegistry() = default;

const ClassInfo* ClassRegistry::find(std::string_view name) const {
  auto it = by_name_.find(std::string(name));
  return it == by_name_.end() ? nullptr : it->second;
}

// The match is on the exact type: asking for a derived class does not find its base.
const ClassInfo* ClassRegistry::find(std::type_index type) const {
  auto it = by_type_.find(type);
  return it == by_type_.end() ? nullptr : it->second;
}

}  // namespace eng
