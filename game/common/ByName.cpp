/*
 * Resolves class and member names through the App's class registry, then acts on the component,
 * field, operation or static found. Lookups go through class_of() and then a member finder, and
 * both send a failed name to report(), which keeps the log to one line per name. A missing object
 * or component is an ordinary case and returns quietly. The public helpers resolve the name before
 * they look at the object, so a wrong name is logged even when the object is null.
 */
#include "game/common/ByName.h"

#include <set>
#include <string>

#include "engine/core/App.h"
#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"
#include "game/common/Seams.h"  // the classes not built yet, whose absence is expected

namespace game::by_name {

using namespace eng;

namespace {

// The wrong names this App has already reported.
struct ReportedNames {
  std::set<std::string, std::less<>> seen;
};

enum class Kind { Class, Field, Op, Static };

const char* kind_word(Kind kind) {
  switch (kind) {
    case Kind::Field:
      return "field";
    case Kind::Op:
      return "operation";
    case Kind::Static:
      return "static field";
    case Kind::Class:
      break;
  }
  return "member";
}

void report(App& app, const Member& m, const std::string& line, LogLevel level = LogLevel::Warning) {
  // The key leaves out the kind of member, so a name missed first as a field and then as an
  // operation is logged once. A lookup of the class alone has an empty name and gets its own key,
  // such as "Foo.".
  std::string key = std::string(m.cls) + "." + std::string(m.name);
  auto& seen = app.statics<ReportedNames>().seen;
  // insert() yields false in second when the key was already there, which makes repeated calls
  // from a per-frame caller silent.
  if (!seen.insert(std::move(key)).second) return;
  app.log().write(level, line);
}

bool is_seam_class(std::string_view cls) {
  for (const seams::Seam* seam : seams::all)
    if (seam->cls == cls) return true;
  return false;
}

// The class of `m`, or null after one line when it is not registered.
const ClassInfo* class_of(App& app, const Member& m) {
  const ClassInfo* info = app.classes().find(m.cls);
  if (!info) {
    std::string line = "by name: no component class " + std::string(m.cls) + " is registered";
    // The name is empty when a caller such as component() wants only the class.
    if (!m.name.empty()) line += " (wanted its " + std::string(m.name) + ")";
    // A class the game does not build yet is missing in every run: worth a note, not a warning.
    report(app, m, line + "; nothing is done", is_seam_class(m.cls) ? LogLevel::Debug : LogLevel::Warning);
  }
  return info;
}

void report_member(App& app, const Member& m, Kind kind) {
  report(app, m,
         "by name: class " + std::string(m.cls) + " has no " + kind_word(kind) + " " + std::string(m.name) +
             "; nothing is done");
}

const FieldInfo* field_of(App& app, const Member& m) {
  const ClassInfo* info = class_of(app, m);
  if (!info) return nullptr;
  const FieldInfo* f = info->field(m.name);
  if (!f) report_member(app, m, Kind::Field);
  return f;
}

const OpInfo* op_of(App& app, const Member& m) {
  const ClassInfo* info = class_of(app, m);
  if (!info) return nullptr;
  const OpInfo* op = info->op(m.name);
  if (!op) report_member(app, m, Kind::Op);
  return op;
}

const StaticFieldInfo* static_of(App& app, const Member& m) {
  const ClassInfo* info = class_of(app, m);
  if (!info) return nullptr;
  const StaticFieldInfo* f = info->static_field(m.name);
  if (!f) report_member(app, m, Kind::Static);
  return f;
}

// A component passed in directly may be of another class than the one named, so this check must
// come before an operation is run on it. A null component, or a class without an instance test,
// counts as no match.
bool is_of(const ClassInfo& info, const Component* c) { return c && info.is_instance && info.is_instance(c); }

}  // namespace

Component* component(App& app, GameObject* obj, std::string_view cls) {
  const ClassInfo* info = class_of(app, {cls, {}});
  if (!info || !obj) return nullptr;
  return obj->get_component(*info);
}

Component* component_in_parents(App& app, GameObject* obj, std::string_view cls) {
  const ClassInfo* info = class_of(app, {cls, {}});
  if (!info) return nullptr;
  // Starts at the object itself, so its own component wins over a parent's; a null object skips
  // the loop.
  for (GameObject* o = obj; o; o = o->parent())
    if (Component* c = o->get_component(*info)) return c;
  return nullptr;
}

Component* instance(App& app, const Member& instance) {
  // This goes through static_of(), so an unknown class or static is reported here before the
  // search by class begins.
  if (Component* c = static_component(app, instance)) return c;
  const ClassInfo* info = app.classes().find(instance.cls);
  if (!info) return nullptr;
  Component* found = nullptr;
  app.for_each_object([&](GameObject& obj) {
    // The walk goes on after a match; the test keeps the first component from being replaced by a
    // later one.
    if (!found) found = obj.get_component(*info);
  });
  return found;
}

bool call(App& app, Component* c, const Member& op, const Value& arg) {
  const OpInfo* info = op_of(app, op);
  // A non-null info proves that the class is registered, so find() can be dereferenced; the order
  // of the two tests matters.
  if (!info || !is_of(*app.classes().find(op.cls), c)) return false;
  info->call(*c, arg);
  return true;
}

bool call(App& app, GameObject* obj, const Member& op, const Value& arg) {
  const OpInfo* info = op_of(app, op);
  if (!info || !obj) return false;
  Component* c = obj->get_component(*app.classes().find(op.cls));
  if (!c) return false;
  info->call(*c, arg);
  return true;
}

bool set_enabled(App& app, GameObject* obj, const Member& cls, bool on) {
  const ClassInfo* info = class_of(app, cls);
  Component* c = info && obj ? obj->get_component(*info) : nullptr;
  if (!c) return false;
  c->set_enabled(on);
  return true;
}

bool set_field(App& app, GameObject* obj, const Member& field, const Value& v) {
  const FieldInfo* f = field_of(app, field);
  // The class lookup runs only once f is known, which means its class was found.
  Component* c = f && obj ? obj->get_component(*app.classes().find(field.cls)) : nullptr;
  if (!c) return false;
  // A setter that throws, for instance on a value it cannot convert, is turned into false so that
  // bad data does not unwind the caller.
  try {
    f->set(*c, v);
  } catch (const std::exception&) {
    return false;
  }
  return true;
}

std::optional<Value> get_field(App& app, GameObject* obj, const Member& field) {
  const FieldInfo* f = field_of(app, field);
  Component* c = f && obj ? obj->get_component(*app.classes().find(field.cls)) : nullptr;
  if (!c) return std::nullopt;
  return f->get(*c);
}

std::optional<Value> get_static(App& app, const Member& field) {
  const StaticFieldInfo* f = static_of(app, field);
  if (!f) return std::nullopt;
  return f->get(app);
}

bool set_static(App& app, const Member& field, const Value& v) {
  const StaticFieldInfo* f = static_of(app, field);
  if (!f) return false;
  try {
    f->set(app, v);
  } catch (const std::exception&) {
    return false;
  }
  return true;
}

bool add_to_static_int(App& app, const Member& field, int by) {
  // Gives nothing both for a missing static and for one that does not convert to int, so neither
  // is written. With 4 stored and by = -1, the static becomes 3.
  auto v = as<int>(get_static(app, field));
  if (!v) return false;
  return set_static(app, field, Value(*v + by));
}

Component* static_component(App& app, const Member& field) {
  auto v = get_static(app, field);
  // The type test comes first because a static may hold something other than a component
  // reference.
  if (!v || !v->is<Ref<Component>>()) return nullptr;
  return v->as<Ref<Component>>().get();
}

}  // namespace game::by_name
