/*
 * Writes a Value as text by letting std::visit pick the Visitor overload for the type held. Plain
 * types are formatted on the spot, references are followed to the path of the object they point
 * at, and lists call to_string again on their items, so nested lists come out as nested brackets.
 */
#include "engine/core/Value.h"

#include <cstdio>

#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"

namespace eng {

namespace {
// %g keeps six significant digits and drops trailing zeros: 2.0f gives "2", 0.1f gives "0.1" and
// 1234567.0f gives "1.23457e+06".
std::string num(float f) {
  char buf[32];
  std::snprintf(buf, sizeof buf, "%g", static_cast<double>(f));
  return buf;
}
}  // namespace

std::string to_string(const Value& value) {
  struct Visitor {
    std::string operator()(std::monostate) const { return "none"; }
    std::string operator()(bool b) const { return b ? "true" : "false"; }
    std::string operator()(int i) const { return std::to_string(i); }
    std::string operator()(float f) const { return num(f); }
    std::string operator()(const std::string& s) const { return s; }
    std::string operator()(Vec2 v) const { return "(" + num(v.x) + ", " + num(v.y) + ")"; }
    std::string operator()(Vec3 v) const { return "(" + num(v.x) + ", " + num(v.y) + ", " + num(v.z) + ")"; }
    // A rotation is shown as Euler angles, the form in which content files usually write it, not
    // as its four components.
    std::string operator()(Quat q) const {
      Vec3 e = q.euler_angles();
      return "euler(" + num(e.x) + ", " + num(e.y) + ", " + num(e.z) + ")";
    }
    std::string operator()(Color c) const {
      return "rgba(" + num(c.r) + ", " + num(c.g) + ", " + num(c.b) + ", " + num(c.a) + ")";
    }
    std::string operator()(const Ref<GameObject>& r) const { return r ? r->path() : "none"; }
    std::string operator()(const Ref<Component>& r) const {
      return r ? r->game_object().path() + ">" + std::string(r->class_name()) : "none";
    }
    std::string operator()(const TemplateRef& t) const { return t.empty() ? "none" : t.path; }
    std::string operator()(const ValueList& l) const {
      std::string s = "[";
      // The separator goes before each item but the first: two items give "[a, b]", an empty list
      // "[]".
      for (size_t i = 0; i < l.size(); ++i) s += (i ? ", " : "") + to_string(l[i]);
      return s + "]";
    }
    std::string operator()(const ObjPath& p) const { return p.path; }
  };
  return std::visit(Visitor{}, value.v);
}

}  // namespace eng
