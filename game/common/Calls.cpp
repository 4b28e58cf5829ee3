/*
 * Finds components and their members by name and uses them, with every failed lookup returned
 * quietly as null, false or nothing. The helpers that take an object go through find_component(),
 * which gets the registry from the object's own App.
 */
#include "game/common/Calls.h"

#include "engine/core/App.h"
#include "engine/core/Reflect.h"
#include "engine/scene/GameObject.h"

namespace game {

using namespace eng;

Component* find_component(GameObject* obj, std::string_view cls) {
  if (!obj) return nullptr;
  const ClassInfo* info = obj->app().classes().find(cls);
  if (!info) return nullptr;
  return obj->get_component(*info);
}

bool call(Component* comp, std::string_view op, const Value& arg) {
  if (!comp || !comp->class_info()) return false;
  // The operation is looked up in the component's actual class, not in a class the caller names.
  const OpInfo* info = comp->class_info()->op(op);
  if (!info) return false;
  info->call(*comp, arg);
  return true;
}

bool call(GameObject* obj, std::string_view cls, std::string_view op, const Value& arg) {
  // A failed search passes null on, and the other overload turns that into false.
  return call(find_component(obj, cls), op, arg);
}

bool set_enabled(GameObject* obj, std::string_view cls, bool on) {
  Component* c = find_component(obj, cls);
  if (!c) return false;
  c->set_enabled(on);
  return true;
}

bool set_field(GameObject* obj, std::string_view cls, std::string_view field, const Value& v) {
  Component* c = find_component(obj, cls);
  if (!c || !c->class_info()) return false;
  const FieldInfo* f = c->class_info()->field(field);
  if (!f) return false;
  // A value the setter rejects by throwing counts as not set.
  try {
    f->set(*c, v);
  } catch (const std::exception&) {
    return false;
  }
  return true;
}

std::optional<Value> get_field(GameObject* obj, std::string_view cls, std::string_view field) {
  Component* c = find_component(obj, cls);
  if (!c || !c->class_info()) return std::nullopt;
  const FieldInfo* f = c->class_info()->field(field);
  if (!f) return std::nullopt;
  return f->get(*c);
}

}  // namespace game
