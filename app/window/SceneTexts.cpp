/*
 * Walks the objects of the app and gathers the distinct characters of their names and of the
 * string fields of their components. Fields are found through the reflected class info and picked
 * by declared type before being read, then passed through one collector that drops repeats.
 */
#include "app/window/SceneTexts.h"

#include <unordered_set>

#include "engine/core/App.h"
#include "engine/core/Reflect.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/RichText.h"

namespace app {

namespace {

struct Collector {
  std::u32string out;
  std::unordered_set<char32_t> seen;
  void add(char32_t c) {
    // Control characters such as line breaks are dropped; the set finds repeats while the string
    // keeps the order.
    if (c >= 0x20 && seen.insert(c).second) out.push_back(c);
  }
  void add_text(const std::string& s) {
    // Tags go first, so characters found only in markup are not collected.
    for (char32_t c : eng::utf8_decode(eng::strip_tags(s))) add(c);
  }
  void add_value(const eng::Value& v) {
    if (v.is<std::string>()) {
      add_text(v.as<std::string>());
    } else if (v.is<eng::ValueList>()) {
      for (const eng::Value& e : v.as<eng::ValueList>()) add_value(e);
    }
  }
};

// Checked on the declared type, so fields of other kinds are never read. Lists count only when
// their direct element is a string.
bool holds_text(const eng::TypeDesc& t) {
  if (t.kind == eng::FieldKind::String) return true;
  return t.kind == eng::FieldKind::List && t.element && t.element->kind == eng::FieldKind::String;
}

}  // namespace

std::u32string scene_characters(eng::App& app) {
  Collector c;
  for (char32_t ch = 0x20; ch < 0x7f; ++ch) c.add(ch);
  app.for_each_object([&](eng::GameObject& obj) {
    c.add_text(obj.name());
    for (eng::Component* comp : obj.components()) {
      const eng::ClassInfo* info = comp->class_info();
      if (!info) continue;
      for (const eng::FieldInfo& f : info->fields) {
        if (!holds_text(f.type)) continue;
        try {
          c.add_value(f.get(*comp));
        } catch (const std::exception&) {
          // A field that cannot be read right now has nothing to show either.
        }
      }
    }
  });
  return c.out;
}

}  // namespace app
