/*
 * Reaches static fields through the class registry by name, so callers need no header of the class
 * concerned. Every read and write goes through one lookup, and failures come back as empty, null
 * or false.
 */
#include "game/rules/StaticLookup.h"

#include "engine/core/App.h"
#include "engine/core/Object.h"
#include "engine/core/Reflect.h"
#include "engine/scene/GameObject.h"

namespace game {

using namespace eng;

namespace {

const StaticFieldInfo* find_static(App& app, std::string_view cls, std::string_view field) {
  const ClassInfo* info = app.classes().find(cls);
  return info ? info->static_field(field) : nullptr;
}

}  // namespace

std::optional<Value> get_static(App& app, std::string_view cls, std::string_view field) {
  const StaticFieldInfo* f = find_static(app, cls, field);
  if (!f) return std::nullopt;
  return f->get(app);
}

bool set_static(App& app, std::string_view cls, std::string_view field, const Value& v) {
  const StaticFieldInfo* f = find_static(app, cls, field);
  if (!f) return false;
  // A set that throws is reported like a missing field, so false does not tell the caller which
  // happened.
  try {
    f->set(app, v);
  } catch (const std::exception&) {
    return false;
  }
  return true;
}

Component* static_component(App& app, std::string_view cls, std::string_view field) {
  auto v = get_static(app, cls, field);
  // Only a field held exactly as Ref<Component> passes; another type yields null.
  if (!v || !v->is<Ref<Component>>()) return nullptr;
  return v->as<Ref<Component>>().get();
}

// Reads, adds and writes back: a static holding 3 with `by` 2 ends at 5. A value that cannot be
// read as int is left alone.
bool add_to_static_int(App& app, std::string_view cls, std::string_view field, int by) {
  auto v = get_static_as<int>(app, cls, field);
  if (!v) return false;
  return set_static(app, cls, field, Value(*v + by));
}

}  // namespace game
