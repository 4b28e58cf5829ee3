/*
 * Reads statics and fields of components by name, so callers need no header of the class they ask
 * about. static_value and field_value do the lookup and return an empty optional when a step
 * fails; the typed helpers build on them and turn a missing or wrongly typed value into null,
 * false or an empty list. A caller therefore cannot tell a false field from a missing one.
 */
#include "game/mission/SceneLinks.h"

#include "engine/core/App.h"
#include "engine/core/Object.h"
#include "engine/core/Reflect.h"
#include "engine/scene/GameObject.h"
#include "game/common/Calls.h"

namespace game::links {

using namespace eng;

std::optional<Value> static_value(App& app, std::string_view cls, std::string_view field) {
  const ClassInfo* info = app.classes().find(cls);
  if (!info) return std::nullopt;
  const StaticFieldInfo* f = info->static_field(field);
  if (!f) return std::nullopt;
  return f->get(app);
}

Component* static_instance(App& app, std::string_view cls) {
  auto v = static_value(app, cls, "instance");
  // The type is checked before as, so an `instance` declared as another type reads as null.
  if (!v || !v->is<Ref<Component>>()) return nullptr;
  return v->as<Ref<Component>>().get();
}

bool static_bool(App& app, std::string_view cls, std::string_view field) {
  auto v = static_value(app, cls, field);
  return v && v->is<bool>() && v->as<bool>();
}

std::optional<Value> field_value(const Component* c, std::string_view field) {
  if (!c || !c->class_info()) return std::nullopt;
  const FieldInfo* f = c->class_info()->field(field);
  if (!f) return std::nullopt;
  return f->get(*c);
}

bool bool_field(const Component* c, std::string_view field) {
  auto v = field_value(c, field);
  return v && v->is<bool>() && v->as<bool>();
}

GameObject* object_field(const Component* c, std::string_view field) {
  auto v = field_value(c, field);
  if (!v || !v->is<Ref<GameObject>>()) return nullptr;
  return v->as<Ref<GameObject>>().get();
}

std::vector<float> number_list(const Component* c, std::string_view field) {
  std::vector<float> out;
  auto v = field_value(c, field);
  if (!v || !v->is<ValueList>()) return out;
  for (const Value& x : v->as<ValueList>()) {
    if (x.is<int>()) {
      out.push_back(static_cast<float>(x.as<int>()));
    } else if (x.is<float>()) {
      out.push_back(x.as<float>());
    } else {
      // One entry of another type voids the whole list: 1, 2.5 gives 1.0, 2.5, but 1, 2.5, true
      // gives nothing.
      return {};
    }
  }
  return out;
}

Component* find_in_parents(GameObject* obj, std::string_view cls) {
  // The search starts at obj itself, so the nearest match wins.
  for (GameObject* o = obj; o; o = o->parent())
    if (Component* c = find_component(o, cls)) return c;
  return nullptr;
}

}  // namespace game::links
