/*
 * Reads JSON templates, scenes and build lists into descriptions, then builds game objects from
 * them. Parsing has two steps: the Parser walks the whole tree and collects issues with JSON
 * pointers, then relativise turns reference paths into paths relative to the object that holds
 * them. Descriptions without errors are cached and shared; otherwise ContentError carries the
 * issues to the caller. Building has two steps as well: a Builder creates the objects and sets
 * plain fields, then fills in references once their targets exist, and only after that are the
 * objects awakened.
 */
#include "engine/data/ContentLibrary.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <functional>
#include <limits>
#include <nlohmann/json.hpp>
#include <sstream>

#include "engine/core/App.h"
#include "engine/core/AppOptions.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/core/Reflect.h"
#include "engine/scene/GameObject.h"

namespace eng {

using nlohmann::json;

// An empty pointer stands for the whole document and is shown as "/", so a line always has three
// parts, such as "a.json: /root/name: ...".
std::string ContentIssue::line() const {
  return file + ": " + (pointer.empty() ? std::string("/") : pointer) + ": " + message;
}

namespace {
// Becomes the what() text of a ContentError: one line per error, with warnings left out although
// they stay in the error's issue list.
std::string join_lines(const std::vector<ContentIssue>& issues) {
  std::string s;
  for (const auto& i : issues) {
    if (i.warning) continue;
    if (!s.empty()) s += "\n";
    s += i.line();
  }
  return s;
}

// Splits at slashes and drops empty and "." steps: "a//b/./c/" gives a, b, c, and "." gives an
// empty list, which callers take as the starting object. A ".." step is kept for the caller to
// judge.
std::vector<std::string> split_path(std::string_view p) {
  std::vector<std::string> out;
  while (!p.empty()) {
    size_t slash = p.find('/');
    std::string_view part = p.substr(0, slash);
    if (!part.empty() && part != ".") out.emplace_back(part);
    if (slash == std::string_view::npos) break;
    p = p.substr(slash + 1);
  }
  return out;
}

std::string json_kind(const json& j) {
  switch (j.type()) {
    case json::value_t::null:
      return "null";
    case json::value_t::boolean:
      return "a bool";
    case json::value_t::number_integer:
    case json::value_t::number_unsigned:
      return "an integer";
    case json::value_t::number_float:
      return "a number";
    case json::value_t::string:
      return "a string";
    case json::value_t::array:
      return "a list";
    case json::value_t::object:
      return "an object";
    default:
      return "something else";
  }
}

// Escapes a key for use as one step of a JSON pointer: "a/b~c" becomes "a~1b~0c". Working
// character by character keeps the "~" of an inserted "~1" from being escaped again.
std::string escape_pointer(const std::string& key) {
  std::string out;
  for (char c : key) {
    if (c == '~')
      out += "~0";
    else if (c == '/')
      out += "~1";
    else
      out += c;
  }
  return out;
}

// Does a component of class `cls` fit a reference typed `want`?
bool class_fits(const ClassInfo& cls, const TypeDesc& want) {
  // Without an accepts test the type puts no limit on the class. Otherwise the test needs a real
  // component, so a temporary one is created below just to be asked and is destroyed on return.
  if (!want.accepts) return true;
  std::unique_ptr<Component> probe = cls.create();
  return want.accepts(probe.get());
}

// Walks down from a list of objects, matching one name per step; among siblings with the same name
// the first wins. An empty path returns null, because no step has chosen an object.
const ObjectDesc* find_desc(const std::vector<const ObjectDesc*>& level,
                            const std::vector<std::string>& path) {
  const ObjectDesc* cur = nullptr;
  const std::vector<const ObjectDesc*>* options = &level;
  std::vector<const ObjectDesc*> kids;
  for (const auto& part : path) {
    cur = nullptr;
    for (const ObjectDesc* o : *options)
      if (o->name == part) {
        cur = o;
        break;
      }
    if (!cur) return nullptr;
    // cur points into the description tree and not into kids, so the list can be refilled for the
    // next level without losing the object just found.
    kids.clear();
    for (const auto& c : cur->children) kids.push_back(&c);
    options = &kids;
  }
  return cur;
}

// An asset path names a file under the assets folder: relative, no ".." step, no backslash.
bool is_asset_path(std::string_view p) {
  // The colon is refused too, which rules out drive prefixes such as "C:". The ".." test below
  // looks at whole steps, so "a..b" passes while "a/../b" does not, even though it would end up
  // inside the folder.
  if (p.empty() || p.front() == '/' || p.find('\\') != std::string_view::npos ||
      p.find(':') != std::string_view::npos)
    return false;
  for (const auto& part : split_path(p))
    if (part == "..") return false;
  return true;
}

// Starts at root itself, so an empty path returns root and root's own name is not a step of the
// path; find_desc, in contrast, expects the first step to name one of the given objects. The
// result points into a children vector and holds only while that vector is not changed.
ObjectDesc* find_desc_mut(ObjectDesc& root, const std::vector<std::string>& path) {
  ObjectDesc* cur = &root;
  for (const auto& part : path) {
    ObjectDesc* next = nullptr;
    for (auto& c : cur->children)
      if (c.name == part) {
        next = &c;
        break;
      }
    if (!next) return nullptr;
    cur = next;
  }
  return cur;
}
}  // namespace

// The base class is initialised before the member, so join_lines reads the issues before they are
// moved into issues_.
ContentError::ContentError(std::vector<ContentIssue> issues)
    : std::runtime_error(join_lines(issues)), issues_(std::move(issues)) {}

// ---- parsing one file ----

class ContentLibrary::Parser {
 public:
  // The file text goes into each issue as it stands. is_scene decides where written references
  // start: at the list of scene roots, or inside the template's single root.
  Parser(ContentLibrary& lib, std::string file, bool is_scene)
      : lib_(lib), file_(std::move(file)), scene_(is_scene) {}

  std::vector<ContentIssue> issues;

  void error(const std::string& ptr, const std::string& msg) { issues.push_back({file_, ptr, msg, false}); }
  void warn(const std::string& ptr, const std::string& msg) { issues.push_back({file_, ptr, msg, true}); }
  // Warnings alone do not refuse a file.
  bool failed() const {
    return std::any_of(issues.begin(), issues.end(), [](const ContentIssue& i) { return !i.warning; });
  }

  // Fills out from one JSON object and recurses into its children. False means that there is no
  // usable object (wrong kind or too deep); errors in single keys are recorded and parsing goes
  // on, so one run reports as many problems as possible. True therefore does not mean error-free:
  // callers must ask failed() before using the result.
  bool parse_object(const json& j, const std::string& ptr, ObjectDesc& out, int depth = 0) {
    if (depth > kMaxChildDepth) {
      error(ptr, "children nested deeper than " + std::to_string(kMaxChildDepth) + " levels");
      return false;
    }
    if (!j.is_object()) {
      error(ptr, "expected an object description, got " + json_kind(j));
      return false;
    }
    out.pointer = ptr;
    static const char* kKeys[] = {"name",       "tag",      "active",   "position", "rotation", "scale",
                                  "components", "children", "instance", "override", "comment"};
    for (auto it = j.begin(); it != j.end(); ++it) {
      if (std::find_if(std::begin(kKeys), std::end(kKeys), [&](const char* k) { return it.key() == k; }) ==
          std::end(kKeys))
        error(ptr + "/" + escape_pointer(it.key()),
              "unknown key \"" + it.key() + "\" in an object description");
    }
    // The instance must come before the other keys because it overwrites the whole description
    // with the template's root. Name, tag, pose and the rest then replace single values of that
    // copy, while components and children are added after the template's own.
    if (auto it = j.find("instance"); it != j.end()) {
      if (!it->is_string()) {
        error(ptr + "/instance", "expected a template path string, got " + json_kind(*it));
      } else {
        std::string path = it->get<std::string>();
        if (!is_asset_path(path)) {
          error(ptr + "/instance", "expected a template path inside the assets folder, got \"" + path + "\"");
        } else if (std::error_code missing; !std::filesystem::is_regular_file(lib_.file_of(path), missing)) {
          error(ptr + "/instance",
                "unknown template \"" + path + "\": there is no file " + lib_.file_of(path).string());
        } else
          try {
            // This may recurse through further templates. The cached description is shared and
            // const, so the root is copied and the changes below stay with this instance.
            auto t = lib_.parse_template(path);
            out = t->root;
            // The copied root still carries its pointer from the template file; later messages
            // must point into the file being parsed here.
            out.pointer = ptr;
          } catch (const ContentError& e) {
            error(ptr + "/instance", "template \"" + path + "\" is refused: " + e.issues().front().line());
          }
      }
    }
    if (auto it = j.find("name"); it != j.end()) {
      // Slashes separate the steps of reference and override paths, so an object with a slash in
      // its name could not be reached by path.
      if (it->is_string() && !it->get<std::string>().empty() &&
          it->get<std::string>().find('/') == std::string::npos)
        out.name = it->get<std::string>();
      else
        error(ptr + "/name", "expected a non-empty name without '/', got " + json_kind(*it));
    } else if (!j.contains("instance")) {
      error(ptr, "expected a \"name\"");
    }
    if (auto it = j.find("tag"); it != j.end()) {
      if (it->is_string())
        out.tag = it->get<std::string>();
      else
        error(ptr + "/tag", "expected a tag string, got " + json_kind(*it));
    }
    if (auto it = j.find("active"); it != j.end()) {
      if (it->is_boolean())
        out.active = it->get<bool>();
      else
        error(ptr + "/active", "expected true or false, got " + json_kind(*it));
    }
    if (auto it = j.find("position"); it != j.end()) {
      Value v = convert(*it, type_desc_of<Vec3>(), ptr + "/position");
      if (v.is<Vec3>() && sane_pose(v.as<Vec3>(), kMaxPosition, ptr + "/position", "a position"))
        out.position = v.as<Vec3>();
    }
    if (auto it = j.find("rotation"); it != j.end()) {
      Value v = convert(*it, type_desc_of<Quat>(), ptr + "/rotation");
      if (v.is<Quat>()) out.rotation = v.as<Quat>();
    }
    if (auto it = j.find("scale"); it != j.end()) {
      // A single number scales all three axes alike: 2 becomes {2, 2, 2}. A failed conversion
      // gives an empty value, which matches neither test below and leaves the scale as it was.
      Value v = it->is_number() ? convert(*it, type_desc_of<float>(), ptr + "/scale")
                                : convert(*it, type_desc_of<Vec3>(), ptr + "/scale");
      if (v.is<float>()) v = Value(Vec3{v.as<float>(), v.as<float>(), v.as<float>()});
      if (v.is<Vec3>() && sane_pose(v.as<Vec3>(), kMaxScale, ptr + "/scale", "a scale"))
        out.scale = v.as<Vec3>();
    }
    if (auto it = j.find("components"); it != j.end()) {
      if (!it->is_array()) {
        error(ptr + "/components", "expected a list of components, got " + json_kind(*it));
      } else {
        for (size_t i = 0; i < it->size(); ++i) {
          ComponentDesc c;
          if (parse_component((*it)[i], ptr + "/components/" + std::to_string(i), c))
            out.components.push_back(std::move(c));
        }
      }
    }
    if (auto it = j.find("children"); it != j.end()) {
      if (!it->is_array()) {
        error(ptr + "/children", "expected a list of objects, got " + json_kind(*it));
      } else {
        for (size_t i = 0; i < it->size(); ++i) {
          // A child that is not usable is left out, but the pointers use the index in the file, so
          // messages about later children still name the right entry.
          ObjectDesc child;
          if (parse_object((*it)[i], ptr + "/children/" + std::to_string(i), child, depth + 1))
            out.children.push_back(std::move(child));
        }
      }
    }
    // Overrides come last so that their paths can reach the template's objects as well as the
    // components and children that this instance has just added.
    if (auto it = j.find("override"); it != j.end()) {
      if (!j.contains("instance")) {
        error(ptr + "/override", "\"override\" needs an \"instance\"");
      } else if (!it->is_object()) {
        error(ptr + "/override", "expected an object of \"path>Class.field\": value, got " + json_kind(*it));
      } else {
        // Holds pointers into the component vectors. They stay valid across the loop because an
        // override changes values and fields but adds no components or objects. A component goes
        // in once however many of its fields change, and its check waits until the last override
        // is in, so that fields which must agree are judged together.
        std::vector<ComponentDesc*> changed;
        for (auto ov = it->begin(); ov != it->end(); ++ov)
          if (ComponentDesc* c =
                  apply_override(out, ov.key(), ov.value(), ptr + "/override/" + escape_pointer(ov.key()));
              c && c->cls->check && std::find(changed.begin(), changed.end(), c) == changed.end())
            changed.push_back(c);
        // The template passed its classes' own checks; the values the instance changed must too.
        for (const ComponentDesc* c : changed) check_overridden(*c, out.name, ptr + "/override");
      }
    }
    return true;
  }

  // The component whose field the override set, or null (another key, or an error).
  ComponentDesc* apply_override(ObjectDesc& root, const std::string& key, const json& value,
                                const std::string& ptr) {
    // Splits the key at the first '>': in "body/arm>Light.range" the object is "body/arm" and the
    // rest is "Light.range". With nothing before the '>', as in ">active", the target is the
    // instance's root.
    size_t gt = key.find('>');
    if (gt == std::string::npos) {
      error(ptr, "expected a key \"path>Class.field\" or \"path>active\"");
      return nullptr;
    }
    ObjectDesc* target = find_desc_mut(root, split_path(key.substr(0, gt)));
    if (!target) {
      error(ptr, "no object \"" + key.substr(0, gt) + "\" inside the instance");
      return nullptr;
    }
    std::string rest = key.substr(gt + 1);
    // The object's own settings are handled before the "Class.field" form. They return null
    // because no component changed, so the caller has no class check to repeat for them.
    if (rest == "active") {
      if (value.is_boolean())
        target->active = value.get<bool>();
      else
        error(ptr, "expected true or false, got " + json_kind(value));
      return nullptr;
    }
    if (rest == "tag" || rest == "name") {
      if (!value.is_string()) {
        error(ptr, "expected a string, got " + json_kind(value));
        return nullptr;
      }
      (rest == "tag" ? target->tag : target->name) = value.get<std::string>();
      return nullptr;
    }
    if (rest == "position" || rest == "rotation" || rest == "scale") {
      // The value comes back as a Vec3, as a Quat or empty after an error. The tests below pick
      // the member by that type, so a failed conversion changes nothing.
      Value v = convert(value, rest == "rotation" ? type_desc_of<Quat>() : type_desc_of<Vec3>(), ptr);
      bool is_pos = rest == "position";
      if (v.is<Vec3>() &&
          sane_pose(v.as<Vec3>(), is_pos ? kMaxPosition : kMaxScale, ptr, is_pos ? "a position" : "a scale"))
        (is_pos ? target->position : target->scale) = v.as<Vec3>();
      if (v.is<Quat>()) target->rotation = v.as<Quat>();
      return nullptr;
    }
    size_t dot = rest.find('.');
    if (dot == std::string::npos) {
      error(ptr, "expected \"Class.field\" after '>'");
      return nullptr;
    }
    std::string cls = rest.substr(0, dot), field = rest.substr(dot + 1);
    // Overrides the first component of that class; a second one of the same class on the object
    // cannot be reached by this key.
    for (auto& c : target->components) {
      if (c.cls->name != cls) continue;
      const FieldInfo* f = c.cls->field(field);
      if (!f) {
        error(ptr, cls + " has no field \"" + field + "\"");
        return nullptr;
      }
      FieldDesc fd;
      fd.field = f;
      fd.pointer = ptr;
      fd.value = convert(value, f->type, ptr, &fd.has_refs);
      // A reference written in an override starts from the root of the file that holds the
      // override, so it is marked for relativise. The references copied from the template were
      // already made relative when the template was parsed and must not be converted twice.
      fd.unresolved = fd.has_refs;
      for (auto& existing : c.fields)
        if (existing.field == f) {
          // Replaces the whole entry, pointer included, so that check_overridden can recognise it
          // as set by the instance and later messages point at the override. A field the template
          // left out is appended below instead.
          existing = std::move(fd);
          return &c;
        }
      c.fields.push_back(std::move(fd));
      return &c;
    }
    error(ptr, "no " + cls + " on \"" + key.substr(0, gt) + "\" inside the instance");
    return nullptr;
  }

  // False means the class is not known, so no description can be made. Wrong fields are reported
  // one by one and the component is still returned, which lets the remaining fields be checked in
  // the same run.
  bool parse_component(const json& j, const std::string& ptr, ComponentDesc& out) {
    if (!j.is_object()) {
      error(ptr, "expected a component description, got " + json_kind(j));
      return false;
    }
    auto t = j.find("type");
    if (t == j.end() || !t->is_string()) {
      error(ptr + "/type", "expected the component's class name");
      return false;
    }
    const ClassInfo* cls = lib_.app_.classes().find(t->get<std::string>());
    if (!cls) {
      error(ptr + "/type", "unknown component class \"" + t->get<std::string>() + "\"");
      return false;
    }
    out.cls = cls;
    out.pointer = ptr;
    for (auto it = j.begin(); it != j.end(); ++it) {
      if (it.key() == "type" || it.key() == "comment") continue;
      std::string fptr = ptr + "/" + escape_pointer(it.key());
      const FieldInfo* f = cls->field(it.key());
      if (!f) {
        error(fptr, cls->name + " has no field \"" + it.key() + "\"");
        continue;
      }
      FieldDesc fd;
      fd.field = f;
      fd.pointer = fptr;
      // A failed conversion leaves an empty value in the entry; the error it recorded refuses the
      // file as a whole. has_refs stays set for good and makes the Builder put the field off,
      // while unresolved lasts until relativise has rewritten the paths.
      fd.value = convert(it.value(), f->type, fptr, &fd.has_refs);
      fd.unresolved = fd.has_refs;
      out.fields.push_back(std::move(fd));
    }
    if (cls->check) check_component(out);
    return true;
  }

  // The class's own rules across its fields, each problem pointing at the field (or list item).
  void check_component(const ComponentDesc& c) {
    // Gives the class's check access to fields by name. A field that is absent and one whose value
    // is empty (null, or failed to convert) both look unset to it.
    auto lookup = [&c](std::string_view name) -> const Value* {
      for (const auto& f : c.fields)
        if (f.field->name == name) return f.value.empty() ? nullptr : &f.value;
      return nullptr;
    };
    for (const FieldProblem& p : c.cls->check(lookup)) {
      // Starts from where the field would stand if it is not in the file and switches to its real
      // pointer if it is. A problem with item 2 of a field "clips" ends up at
      // /root/components/0/clips/2.
      std::string ptr = c.pointer + "/" + escape_pointer(p.field);
      for (const auto& f : c.fields)
        if (f.field->name == p.field) ptr = f.pointer;
      if (p.item >= 0) ptr += "/" + std::to_string(p.item);
      error(ptr, p.message);
    }
  }

  // The class's own rules again for a component an instance changed: each problem points at the
  // override entry of its field, or at the first entry that changed the component when its field
  // comes unchanged from the template, and names the instance.
  void check_overridden(const ComponentDesc& c, const std::string& instance,
                        const std::string& override_ptr) {
    auto lookup = [&c](std::string_view name) -> const Value* {
      for (const auto& f : c.fields)
        if (f.field->name == name) return f.value.empty() ? nullptr : &f.value;
      return nullptr;
    };
    // Entries set by the instance have pointers below its "override" key, while fields taken from
    // the template keep the pointer they were given there. The slash in the prefix makes the match
    // end at a whole step.
    auto overridden = [&](const FieldDesc& f) { return f.pointer.rfind(override_ptr + "/", 0) == 0; };
    std::string anchor = override_ptr;
    for (const auto& f : c.fields)
      if (overridden(f)) {
        anchor = f.pointer;
        break;
      }
    for (const FieldProblem& p : c.cls->check(lookup)) {
      std::string ptr;
      for (const auto& f : c.fields)
        if (f.field->name == p.field && overridden(f)) ptr = f.pointer;
      const std::string field = c.cls->name + "." + p.field;
      // An empty pointer means that the instance did not set this field itself, yet its change to
      // another field broke a rule between the two. The item index is left off because the anchor
      // is a different field's entry.
      if (ptr.empty()) {
        error(anchor, "with what the instance \"" + instance + "\" changed, " + field +
                          " from its template: " + p.message);
      } else {
        if (p.item >= 0) ptr += "/" + std::to_string(p.item);
        error(ptr, "the instance \"" + instance + "\" sets " + field + ": " + p.message);
      }
    }
  }

  // Each axis finite and within +-limit; otherwise an error and false.
  bool sane_pose(Vec3 v, float limit, const std::string& ptr, const char* what) {
    for (float x : {v.x, v.y, v.z})
      if (!std::isfinite(x) || std::fabs(x) > limit) {
        std::ostringstream os;
        os << "expected " << what << " with each axis within +-" << limit << ", got " << x;
        error(ptr, os.str());
        return false;
      }
    return true;
  }

  // A JSON number as a float: numbers beyond float range are an error, never infinity.
  bool float_of(const json& n, const std::string& ptr, float& dst) {
    double d = n.get<double>();
    // Compares in double before narrowing, since 1e39 fits a double but not a float. Written as a
    // negated "<=", the test also refuses NaN, for which every comparison is false.
    if (!(std::fabs(d) <= static_cast<double>(std::numeric_limits<float>::max()))) {
      std::ostringstream os;
      os << "expected a number within float range, got " << d;
      error(ptr, os.str());
      return false;
    }
    dst = static_cast<float>(d);
    return true;
  }

  // Converts one JSON value to the type a field declares. After an error, reported at ptr, the
  // result is empty; null for a reference or template is also empty but without an error, so the
  // recorded issues and not the value tell whether it failed. has_refs is set when a path is found
  // and never cleared, so one flag can serve a whole list.
  Value convert(const json& j, const TypeDesc& t, const std::string& ptr, bool* has_refs = nullptr) {
    bool out_of_range = false;
    // False means the wrong shape and reports nothing, so the caller can try another shape or name
    // the one it wants. True with out_of_range set means the shape fits but a number did not,
    // which has already been reported at its index. Checking the kind of all items first keeps a
    // wrong shape from leaving range errors behind.
    auto numbers = [&](size_t n, float* dst) -> bool {
      if (!j.is_array() || j.size() != n) return false;
      for (size_t i = 0; i < n; ++i) {
        if (!j[i].is_number()) return false;
      }
      for (size_t i = 0; i < n; ++i)
        if (!float_of(j[i], ptr + "/" + std::to_string(i), dst[i])) out_of_range = true;
      return true;
    };
    auto bad = [&](const std::string& want) {
      error(ptr, "expected " + want + ", got " + json_kind(j));
      return Value{};
    };
    switch (t.kind) {
      case FieldKind::Bool:
        return j.is_boolean() ? Value(j.get<bool>()) : bad("true or false");
      case FieldKind::Int: {
        // A number written with a fraction part is accepted if that part is zero: 3.0 counts as 3,
        // and 3.5 is refused.
        if (!j.is_number() || (j.is_number_float() && std::trunc(j.get<double>()) != j.get<double>()))
          return bad("an integer");
        constexpr double kLow = std::numeric_limits<int>::min(), kHigh = std::numeric_limits<int>::max();
        // Each kind of JSON number is compared in its own type. The unsigned test must come first
        // because is_number_integer is true for unsigned values too, and a huge one read as int64
        // could turn negative and seem to fit.
        bool fits = j.is_number_unsigned()  ? j.get<std::uint64_t>() <= static_cast<std::uint64_t>(kHigh)
                    : j.is_number_integer() ? j.get<std::int64_t>() >= static_cast<std::int64_t>(kLow) &&
                                                  j.get<std::int64_t>() <= static_cast<std::int64_t>(kHigh)
                                            : j.get<double>() >= kLow && j.get<double>() <= kHigh;
        if (!fits) {
          error(ptr, "expected an integer from " + std::to_string(std::numeric_limits<int>::min()) + " to " +
                         std::to_string(std::numeric_limits<int>::max()) + ", got " + j.dump());
          return Value{};
        }
        return Value(j.is_number_float() ? static_cast<int>(j.get<double>())
                                         : static_cast<int>(j.get<std::int64_t>()));
      }
      case FieldKind::Float: {
        if (!j.is_number()) return bad("a number");
        float f = 0;
        return float_of(j, ptr, f) ? Value(f) : Value{};
      }
      case FieldKind::String:
        return j.is_string() ? Value(j.get<std::string>()) : bad("a string");
      case FieldKind::Vec2: {
        float v[2];
        if (!numbers(2, v)) return bad("[x, y]");
        return out_of_range ? Value{} : Value(Vec2{v[0], v[1]});
      }
      case FieldKind::Vec3: {
        float v[3];
        if (!numbers(3, v)) return bad("[x, y, z]");
        return out_of_range ? Value{} : Value(Vec3{v[0], v[1], v[2]});
      }
      case FieldKind::Quat: {
        // Angles beyond this are a typo or a broken export, not a real turn.
        constexpr float kMaxAngle = 1.0e5f;
        auto three = [](const json& a) {
          return a.is_array() && a.size() == 3 &&
                 std::all_of(a.begin(), a.end(), [](const json& x) { return x.is_number(); });
        };
        // Goes through all three angles even after a bad one, so each gets its own message with
        // its index, such as /rotation/1. The caller has already made sure that there are exactly
        // three numbers.
        auto euler_at = [&](const json& a, const std::string& at) -> Value {
          float v[3];
          bool ok = true;
          for (size_t i = 0; i < 3; ++i) {
            std::string p = at + "/" + std::to_string(i);
            if (!float_of(a[i], p, v[i])) {
              ok = false;
            } else if (std::fabs(v[i]) > kMaxAngle) {
              std::ostringstream os;
              os << "expected an angle from -100000 to 100000 degrees, got " << v[i];
              error(p, os.str());
              ok = false;
            }
          }
          return ok ? Value(Quat::euler(v[0], v[1], v[2])) : Value{};
        };
        if (three(j)) return euler_at(j, ptr);
        // Demands that "quat" is the sole key, so an object that also has "euler" is refused
        // instead of one of the two winning silently.
        if (j.is_object() && j.size() == 1 && j.contains("quat")) {
          const json& q = j["quat"];
          if (q.is_array() && q.size() == 4 &&
              std::all_of(q.begin(), q.end(), [](const json& x) { return x.is_number(); })) {
            float c[4];
            bool ok = true;
            for (size_t i = 0; i < 4; ++i)
              if (!float_of(q[i], ptr + "/quat/" + std::to_string(i), c[i])) ok = false;
            if (!ok) return Value{};
            // The game only smooths away rounding: a quaternion far from unit length (zero above
            // all) is a mistake in the file, not a rotation.
            Quat raw{c[0], c[1], c[2], c[3]};
            // Sums in double because the square of a large float, such as 3e38, would overflow a
            // float to infinity.
            double len = std::sqrt(static_cast<double>(c[0]) * c[0] + static_cast<double>(c[1]) * c[1] +
                                   static_cast<double>(c[2]) * c[2] + static_cast<double>(c[3]) * c[3]);
            // [0, 0, 0, 1.0005] passes and is normalised below; [0, 0, 0, 2] has length 2 and is
            // refused.
            if (!(std::fabs(len - 1.0) <= 1e-3)) {
              std::ostringstream os;
              os << "expected a unit quaternion (length within 0.001 of 1), got length " << len;
              error(ptr + "/quat", os.str());
              return Value{};
            }
            return Value(raw.normalized());
          }
        }
        if (j.is_object() && j.size() == 1 && j.contains("euler") && three(j["euler"]))
          return euler_at(j["euler"], ptr + "/euler");
        return bad("Euler angles [x, y, z] in degrees or {\"quat\": [x, y, z, w]}");
      }
      case FieldKind::Color: {
        // Alpha starts at 1 and stays so for a three-number colour. A four-number list fails the
        // first call on its size before anything is written, and the second call then fills all
        // four.
        float v[4] = {1, 1, 1, 1};
        if (numbers(3, v) || numbers(4, v))
          return out_of_range ? Value{} : Value(Color{v[0], v[1], v[2], v[3]});
        if (j.is_string()) {
          std::string s = j.get<std::string>();
          if ((s.size() == 7 || s.size() == 9) && s[0] == '#' &&
              std::all_of(s.begin() + 1, s.end(),
                          [](char c) { return std::isxdigit(static_cast<unsigned char>(c)); })) {
            // Reads two hex digits as 0 to 1: "#FF8000" gives 1, 128/255 (about 0.502) and 0, with
            // alpha 1 as no fourth pair is there. The digits were checked above, so stoi has no
            // bad input to throw on.
            auto hex = [&](size_t at) {
              return static_cast<float>(std::stoi(s.substr(at, 2), nullptr, 16)) / 255.0f;
            };
            return Value(Color{hex(1), hex(3), hex(5), s.size() == 9 ? hex(7) : 1.0f});
          }
        }
        return bad("a colour \"#RRGGBB\", \"#RRGGBBAA\" or [r, g, b(, a)]");
      }
      case FieldKind::Object:
      case FieldKind::Component:
        if (j.is_null()) return Value{};
        if (j.is_string() && !j.get<std::string>().empty()) {
          // The target cannot be looked up yet, because it may stand later in the file. The path
          // is kept as written, and relativise checks it once the whole tree is known.
          if (has_refs) *has_refs = true;
          return Value(ObjPath{j.get<std::string>()});
        }
        return bad(scene_ ? "a path from the scene root or null"
                          : "a path within the template (\".\" is its root) or null");
      case FieldKind::Template:
        if (j.is_null()) return Value{};
        if (j.is_string()) {
          std::string path = j.get<std::string>();
          std::error_code ec;
          if (!is_asset_path(path)) {
            error(ptr, "expected a template path inside the assets folder, got \"" + path + "\"");
            return Value{};
          }
          // Checks that the file exists but does not parse it. A field may thus name the very
          // template it stands in without counting as a template that contains itself.
          if (std::filesystem::is_regular_file(lib_.file_of(path), ec)) return Value(TemplateRef{path});
          error(ptr, "expected a template; there is no file " + lib_.file_of(path).string());
          return Value{};
        }
        return bad("a template path such as \"templates/person\"");
      case FieldKind::List: {
        if (!j.is_array()) return bad("a list");
        ValueList out;
        out.reserve(j.size());
        // An item that fails still takes its place as an empty value, so the items after it keep
        // their index. Paths in nested lists set the same has_refs flag.
        for (size_t i = 0; i < j.size(); ++i)
          out.push_back(convert(j[i], *t.element, ptr + "/" + std::to_string(i), has_refs));
        return Value(std::move(out));
      }
    }
    return bad("a value");
  }

  // Turns the references written in this file (paths from its own root) into paths relative to
  // the component's object, checking that each names an object with a fitting component.
  void relativise(std::vector<ObjectDesc*> roots) {
    // The list that written paths are looked up from: all roots of a scene, or the single root of
    // a template.
    std::vector<const ObjectDesc*> level(roots.begin(), roots.end());
    std::vector<std::string> at;
    std::function<void(ObjectDesc&, bool)> visit = [&](ObjectDesc& o, bool is_root) {
      bool pushed = false;
      // at holds the path of the object being visited, in the same form as written paths. Scene
      // paths begin with a root's name, so roots are pushed; template paths begin inside the root,
      // so the root adds no step.
      if (!is_root || scene_) {
        at.push_back(o.name);
        pushed = true;
      }
      for (auto& c : o.components) {
        for (auto& f : c.fields) {
          // Also skips fields copied from an instanced template. Their paths are relative to the
          // object holding them, so they stay right wherever the instance sits in the tree.
          if (!f.unresolved) continue;
          f.value = rel_value(f.value, f.field->type, at, level, f.pointer);
          f.unresolved = false;
        }
      }
      for (auto& k : o.children) visit(k, false);
      if (pushed) at.pop_back();
    };
    for (ObjectDesc* r : roots) visit(*r, true);
  }

 private:
  Value rel_value(const Value& v, const TypeDesc& t, const std::vector<std::string>& at,
                  const std::vector<const ObjectDesc*>& level, const std::string& ptr) {
    // Rewrites each item with the element's type and its own index in the pointer; the result has
    // as many items as the input, with empty values where a path was refused.
    if (v.is<ValueList>()) {
      ValueList out;
      const auto& in = v.as<ValueList>();
      for (size_t i = 0; i < in.size(); ++i)
        out.push_back(rel_value(in[i], t.element ? *t.element : t, at, level, ptr + "/" + std::to_string(i)));
      return Value(std::move(out));
    }
    if (!v.is<ObjPath>()) return v;
    const std::string& raw = v.as<ObjPath>().path;
    std::vector<std::string> target = split_path(raw);
    std::vector<const ObjectDesc*> search = level;
    const ObjectDesc* found = nullptr;
    if (scene_) {
      found = find_desc(search, target);
    } else {
      // No steps left, as with ".", means the template's root. Otherwise the root's name is put in
      // front, because find_desc takes its first step among the roots while the written path
      // starts below them.
      found = target.empty() ? level.front() : find_desc({level.front()}, [&] {
        std::vector<std::string> p{level.front()->name};
        p.insert(p.end(), target.begin(), target.end());
        return p;
      }());
    }
    if (!found) {
      error(ptr, "no object at \"" + raw + "\"" + (scene_ ? " from the scene root" : " within the template"));
      return Value{};
    }
    // A reference to an object needs just the object. A reference to a component also needs one
    // there that the type accepts, so a wrong target is reported while parsing and not left to
    // show up as an empty field after building.
    if (t.kind == FieldKind::Component) {
      bool fits = false;
      for (const auto& c : found->components)
        if (class_fits(*c.cls, t)) fits = true;
      if (!fits) {
        error(ptr, "the object at \"" + raw + "\" has no component of the referenced class");
        return Value{};
      }
    }
    // Drops the steps both paths share, climbs once for each step left of at, then descends to the
    // target. From "room/lamp" to "room/desk/cup" one step is shared and the result is
    // "../desk/cup". From "room/lamp" to another scene root "door" nothing is shared:
    // "../../door", where the second ".." leaves the root for the scene level. An object that
    // refers to itself gets ".".
    size_t common = 0;
    while (common < at.size() && common < target.size() && at[common] == target[common]) ++common;
    std::string rel;
    for (size_t i = common; i < at.size(); ++i) rel += rel.empty() ? ".." : "/..";
    for (size_t i = common; i < target.size(); ++i) rel += (rel.empty() ? "" : "/") + target[i];
    return Value(ObjPath{rel.empty() ? "." : rel});
  }

  ContentLibrary& lib_;
  std::string file_;
  bool scene_;
};

// ---- the library ----

ContentLibrary::ContentLibrary(App& app) : app_(app) {}
ContentLibrary::~ContentLibrary() = default;

// The extension is appended, not replaced, so a dot in the name survives: "a.b" gives "a.b.json".
std::filesystem::path ContentLibrary::file_of(std::string_view asset_path) const {
  return app_.options().assets_dir / (std::string(asset_path) + ".json");
}

namespace {
// Where the reader is in the document, kept as it goes so a refusal can name a JSON pointer.
struct ReadTrail {
  struct Level {
    bool list = false;
    size_t index = 0;
    std::string key;
  };
  std::vector<Level> levels;
  // Adds one step per open level. While item 1 of "children" inside "root" is being read, the
  // result is /root/children/1.
  std::string pointer() const {
    std::string p;
    for (const auto& l : levels) p += "/" + (l.list ? std::to_string(l.index) : escape_pointer(l.key));
    return p;
  }
  // In a list the index moves on once an item is complete, so it names the item being read next.
  // In an object there is nothing to do, since the next key replaces the old one.
  void value_done() {
    if (!levels.empty() && levels.back().list) ++levels.back().index;
  }
};

// Thrown out of the parser's callback to stop reading at once; it carries nothing because the
// trail already knows the place.
struct TooDeep {};

// Parses the file, or adds one issue and returns a null value. Since a file may itself contain
// just null, callers must look at issues and not at the result to tell failure.
json read_json(const std::filesystem::path& file, const std::string& shown,
               std::vector<ContentIssue>& issues) {
  std::ifstream in(file, std::ios::binary);
  if (!in) {
    issues.push_back({shown, "", "cannot open the file", false});
    return nullptr;
  }
  std::stringstream ss;
  ss << in.rdbuf();
  ReadTrail trail;
  auto follow = [&trail](int depth, json::parse_event_t event, json& parsed) {
    switch (event) {
      case json::parse_event_t::object_start:
      case json::parse_event_t::array_start:
        // depth counts the lists and objects already open and is 0 for the outermost one, so
        // exactly kMaxJsonDepth levels are let through.
        if (depth >= kMaxJsonDepth) throw TooDeep{};
        trail.levels.push_back({event == json::parse_event_t::array_start, 0, {}});
        break;
      case json::parse_event_t::key:
        trail.levels.back().key = parsed.get<std::string>();
        break;
      case json::parse_event_t::object_end:
      case json::parse_event_t::array_end:
        // The finished list or object is itself a value of the level around it, so its own level
        // is removed first and then the parent moves on.
        trail.levels.pop_back();
        trail.value_done();
        break;
      case json::parse_event_t::value:
        trail.value_done();
        break;
    }
    // Tells the parser to keep the value; returning false would drop it from the document.
    return true;
  };
  try {
    return json::parse(ss.str(), follow);
  } catch (const TooDeep&) {
    issues.push_back({shown, trail.pointer(),
                      "nested deeper than " + std::to_string(kMaxJsonDepth) + " lists and objects", false});
  } catch (const json::out_of_range&) {
    // Reached by a number such as 1e999. Its handler has to stand before the one for
    // json::exception, the base class, which would otherwise catch it and lose the pointer.
    issues.push_back({shown, trail.pointer(), "expected a number that fits a double", false});
  } catch (const json::exception& e) {
    issues.push_back({shown, "", std::string("not valid JSON: ") + e.what(), false});
  }
  return nullptr;
}
}  // namespace

// Hands out the parsed JSON without checking its content, shared with the cache. A file that
// cannot be read gives null and is not remembered, so the next call tries again.
std::shared_ptr<const nlohmann::json> ContentLibrary::raw(std::string_view asset_path) {
  if (auto it = raw_.find(asset_path); it != raw_.end()) return it->second;
  std::vector<ContentIssue> issues;
  json j = read_json(file_of(asset_path), file_of(asset_path).string(), issues);
  if (!issues.empty()) return nullptr;
  auto p = std::make_shared<const json>(std::move(j));
  raw_.emplace(std::string(asset_path), p);
  return p;
}

// Returns the cached description or parses the file, throwing ContentError if there is any error.
// Parsing an instance inside the file calls back into this method, so parsing_ serves as the stack
// of templates under way. Failures are not cached, so a later call reads the file again.
std::shared_ptr<const TemplateDesc> ContentLibrary::parse_template(const std::string& asset_path) {
  if (auto it = templates_.find(asset_path); it != templates_.end()) return it->second;
  std::string shown = file_of(asset_path).string();
  if (!is_asset_path(asset_path))
    throw ContentError({{shown, "", "expected a template path inside the assets folder", false}});
  // Finding the path on the stack means that it is being parsed further up, and going on would
  // recurse without end. If a contains b and b contains a, the message ends in "a -> b -> a".
  if (auto at = std::find(parsing_.begin(), parsing_.end(), asset_path); at != parsing_.end()) {
    std::string chain;
    for (; at != parsing_.end(); ++at) chain += *at + " -> ";
    throw ContentError({{shown, "", "the template contains itself: " + chain + asset_path, false}});
  }
  parsing_.push_back(asset_path);
  // Removes the entry in a destructor because the function can also leave by throwing; an entry
  // left behind would make the next attempt look like a cycle.
  struct Pop {
    std::vector<std::string>& v;
    ~Pop() { v.pop_back(); }
  } pop{parsing_};

  Parser p(*this, shown, false);
  json j = read_json(file_of(asset_path), shown, p.issues);
  auto desc = std::make_shared<TemplateDesc>();
  desc->path = asset_path;
  // If reading failed, j is null and would only add a misleading second message, so the content
  // checks are skipped.
  if (p.issues.empty()) {
    if (!j.is_object()) {
      p.error("", "expected a template object with a \"root\"");
    } else {
      for (auto it = j.begin(); it != j.end(); ++it)
        if (it.key() != "template" && it.key() != "root" && it.key() != "placeholder" &&
            it.key() != "solution" && it.key() != "comment")
          p.error("/" + escape_pointer(it.key()), "unknown key \"" + it.key() + "\" in a template file");
      if (auto it = j.find("placeholder"); it != j.end()) {
        if (it->is_boolean())
          desc->placeholder = it->get<bool>();
        else
          p.error("/placeholder", "expected true or false");
      }
      if (auto it = j.find("root"); it == j.end()) {
        p.error("", "expected a \"root\" object");
      } else if (p.parse_object(*it, "/root", desc->root)) {
        // Must wait until the root and everything below it is parsed, since a reference may point
        // at an object further down the file.
        p.relativise({&desc->root});
      }
    }
  }
  // Throws the whole list, warnings included, so a caller that checks files can show every problem
  // at once.
  if (p.failed()) throw ContentError(p.issues);
  templates_.emplace(asset_path, desc);
  return desc;
}

std::shared_ptr<const SceneDesc> ContentLibrary::parse_scene(const std::filesystem::path& file) {
  // The cache key is the path as given, not resolved, so two spellings of the same file are parsed
  // and kept separately.
  std::string key = file.string();
  if (auto it = scenes_.find(key); it != scenes_.end()) return it->second;
  Parser p(*this, key, true);
  json j = read_json(file, key, p.issues);
  auto desc = std::make_shared<SceneDesc>();
  if (p.issues.empty()) {
    if (!j.is_object()) {
      p.error("", "expected a scene object with \"scene\" and \"objects\"");
    } else {
      for (auto it = j.begin(); it != j.end(); ++it)
        if (it.key() != "scene" && it.key() != "objects" && it.key() != "comment")
          p.error("/" + escape_pointer(it.key()), "unknown key \"" + it.key() + "\" in a scene file");
      if (auto it = j.find("scene"); it != j.end() && it->is_string())
        desc->name = it->get<std::string>();
      else
        p.error("/scene", "expected the scene's name");
      auto objs = j.find("objects");
      if (objs == j.end() || !objs->is_array()) {
        p.error("/objects", "expected a list of objects");
      } else {
        for (size_t i = 0; i < objs->size(); ++i) {
          ObjectDesc o;
          if (p.parse_object((*objs)[i], "/objects/" + std::to_string(i), o))
            desc->roots.push_back(std::move(o));
        }
        // The pointers are taken after the last root is in place, because growing the vector moves
        // its elements.
        std::vector<ObjectDesc*> roots;
        for (auto& r : desc->roots) roots.push_back(&r);
        p.relativise(roots);
      }
    }
  }
  if (p.failed()) throw ContentError(p.issues);
  scenes_.emplace(key, desc);
  return desc;
}

// Checks a file without building it. An object with a "scene" key is treated as a scene and
// everything else as a template. Success gives an empty list.
std::vector<ContentIssue> ContentLibrary::check_file(const std::filesystem::path& file) {
  std::vector<ContentIssue> issues;
  json j = read_json(file, file.string(), issues);
  if (!issues.empty()) return issues;
  try {
    if (j.is_object() && j.contains("scene")) {
      parse_scene(file);
    } else {
      // Templates are cached and compared by asset path, so the file name is turned back into one:
      // templates/person.json under the assets folder becomes "templates/person". A file outside
      // the folder yields a path starting with "..", which the test below refuses.
      std::filesystem::path rel = std::filesystem::relative(file, app_.options().assets_dir);
      std::string asset = (rel.parent_path() / rel.stem()).generic_string();
      if (!is_asset_path(asset))
        return {{file.string(), "",
                 "a template outside the assets folder " + app_.options().assets_dir.string() +
                     " (name the folder it belongs to with --assets)",
                 false}};
      auto t = parse_template(asset);
      // A placeholder parses without trouble, so it has to be reported here; the issue is an error
      // and not a warning.
      if (t->placeholder) issues.push_back({file.string(), "", "not built (placeholder template)", false});
    }
  } catch (const ContentError& e) {
    return e.issues();
  }
  return issues;
}

std::vector<ContentIssue> ContentLibrary::check_build_list(const std::filesystem::path& file) {
  std::vector<ContentIssue> issues;
  read_build_list(file, issues);
  return issues;
}

// Returns the scenes of a build list, or nothing at all if this call added an error, so a caller
// does not get a partial list. Bad entries are skipped and the rest still checked. With
// parse_scenes off, a scene file need only exist.
std::vector<ContentLibrary::BuildEntry> ContentLibrary::read_build_list(const std::filesystem::path& file,
                                                                        std::vector<ContentIssue>& issues,
                                                                        bool parse_scenes) {
  std::vector<BuildEntry> entries;
  // The caller's list may already hold issues; remembering its size lets this call judge only its
  // own.
  const size_t known = issues.size();
  const std::string shown = file.string();
  json j = read_json(file, shown, issues);
  if (issues.size() != known) return {};
  auto error = [&](const std::string& ptr, const std::string& msg) {
    issues.push_back({shown, ptr, msg, false});
  };
  if (!j.is_object()) {
    error("", "expected a build list object with \"scenes\", got " + json_kind(j));
    return {};
  }
  for (auto it = j.begin(); it != j.end(); ++it)
    if (it.key() != "scenes" && it.key() != "comment")
      error("/" + escape_pointer(it.key()), "unknown key \"" + it.key() + "\" in the build list");
  auto scenes = j.find("scenes");
  if (scenes == j.end() || !scenes->is_array()) {
    error("/scenes", "expected a list of scenes");
    return {};
  }
  const std::filesystem::path folder = file.parent_path();
  std::map<std::string, std::string> seen;  // name -> pointer of its first entry
  for (size_t i = 0; i < scenes->size(); ++i) {
    const json& e = (*scenes)[i];
    const std::string ptr = "/scenes/" + std::to_string(i);
    if (!e.is_object()) {
      error(ptr, "expected a scene entry {\"name\": ..., \"file\": ...}, got " + json_kind(e));
      continue;
    }
    for (auto it = e.begin(); it != e.end(); ++it)
      if (it.key() != "name" && it.key() != "file")
        error(ptr + "/" + escape_pointer(it.key()), "unknown key \"" + it.key() + "\" in a scene entry");
    auto name = e.find("name");
    if (name == e.end() || !name->is_string() || name->get<std::string>().empty()) {
      error(ptr + "/name", "expected the scene's name, a non-empty string");
    } else if (auto [at, fresh] = seen.emplace(name->get<std::string>(), ptr + "/name"); !fresh) {
      error(ptr + "/name",
            "expected a name no other scene has; \"" + at->first + "\" is also at " + at->second);
    }
    auto f = e.find("file");
    if (f == e.end() || !f->is_string()) {
      error(ptr + "/file", "expected the scene's file, a path string");
      continue;
    }
    // Scene files are given relative to the folder of the build list, extension included, unlike
    // template paths, which start at the assets folder and leave it out.
    const std::string rel = f->get<std::string>();
    if (!is_asset_path(rel)) {
      error(ptr + "/file", "expected a scene file inside " + folder.string() + ", got \"" + rel + "\"");
      continue;
    }
    const std::filesystem::path scene = folder / rel;
    std::error_code ec;
    if (!std::filesystem::is_regular_file(scene, ec)) {
      error(ptr + "/file", "expected a scene file; there is no file " + scene.string());
      continue;
    }
    try {
      // A scene parsed here stays in the cache, so loading it later by the same path does not read
      // the file again.
      if (parse_scenes) parse_scene(scene);
      // An entry whose name was refused above may still be added; the error recorded for it
      // empties the result at the end.
      if (name != e.end() && name->is_string()) entries.push_back({name->get<std::string>(), scene});
    } catch (const ContentError& refused) {
      error(ptr + "/file", "expected a scene that loads; " + refused.issues().front().line());
    }
  }
  for (size_t i = known; i < issues.size(); ++i)
    if (!issues[i].warning) return {};
  return entries;
}

// The variant for the running game: instead of throwing, it logs the first error line and returns
// null, which callers must handle.
std::shared_ptr<const TemplateDesc> ContentLibrary::load_template(std::string_view asset_path) {
  try {
    return parse_template(std::string(asset_path));
  } catch (const ContentError& e) {
    app_.log().error(e.issues().front().line());
    return nullptr;
  }
}

std::shared_ptr<const SceneDesc> ContentLibrary::load_scene(const std::filesystem::path& file) {
  try {
    return parse_scene(file);
  } catch (const ContentError& e) {
    app_.log().error(e.issues().front().line());
    return nullptr;
  }
}

// ---- building ----

namespace {
// The field is a plain pointer into the description, so the description must outlive the Builder.
// The component is held by Ref, so finish can find out that it is gone.
struct PendingRef {
  Ref<Component> comp;
  const FieldDesc* field;
};

// Builds objects in two passes: make creates a tree, sets its plain fields and collects the
// reference fields in refs; finish then resolves those. Callers must fill roots between the two,
// because a path that climbs out of one root looks for the next one there.
struct Builder {
  App& app;
  std::vector<PendingRef> refs;
  std::vector<GameObject*> roots;

  // Creates the object, then its components, then its children, so a parent exists before anything
  // below it.
  GameObject* make(const ObjectDesc& d, GameObject* parent) {
    GameObject& o = app.create_object(d.name, parent);
    if (d.tag != "Untagged") o.set_tag(d.tag);
    o.set_local_position(d.position);
    o.set_local_rotation(d.rotation);
    o.set_local_scale(d.scale);
    o.set_active(d.active);
    for (const auto& cd : d.components) {
      Component& c = o.add_component(*cd.cls);
      for (const auto& f : cd.fields) {
        // The target may belong to an object that is not created yet, so the whole field is put
        // off until finish.
        if (f.has_refs) {
          refs.push_back({Ref<Component>(&c), &f});
          continue;
        }
        // A field that refuses its value is logged with its object, class and name, and the
        // component keeps what it had; building goes on.
        try {
          f.field->set(c, f.value);
        } catch (const std::exception& e) {
          app.log().error(o.path() + ": " + cd.cls->name + "." + f.field->name + ": " + e.what());
        }
      }
    }
    for (const auto& k : d.children) make(k, &o);
    return &o;
  }

  // Follows a path made by relativise. at_scene marks the level above the roots, which has no
  // object of its own: from "room/lamp", the path "../../door" goes to room, then to the scene
  // level, then to the root named door. Null means that some step led nowhere.
  GameObject* resolve_path(GameObject& from, const std::string& rel) {
    GameObject* cur = &from;
    bool at_scene = false;
    for (const auto& part : [&] {
           std::vector<std::string> parts;
           std::string_view p = rel;
           while (!p.empty()) {
             size_t s = p.find('/');
             parts.emplace_back(p.substr(0, s));
             if (s == std::string_view::npos) break;
             p = p.substr(s + 1);
           }
           return parts;
         }()) {
      if (part == "." || part.empty()) continue;
      if (part == "..") {
        // There is nothing above the scene level, so a further ".." cannot be followed.
        if (at_scene) return nullptr;
        if (cur->parent()) {
          cur = cur->parent();
        } else {
          at_scene = true;
        }
        continue;
      }
      if (at_scene) {
        GameObject* next = nullptr;
        // Looks among the roots of this build and not among other objects in the App, so a name
        // used elsewhere cannot be picked by mistake.
        for (GameObject* r : roots)
          if (r->name() == part) {
            next = r;
            break;
          }
        if (!next) return nullptr;
        cur = next;
        at_scene = false;
        continue;
      }
      cur = cur->find(part);
      if (!cur) return nullptr;
    }
    // A path that ends at the scene level names no object.
    return at_scene ? nullptr : cur;
  }

  // Swaps paths for references to live objects and passes other values through. A target that is
  // not found becomes an empty value, and in a list it still takes its place, so the other items
  // keep their index.
  Value resolve(GameObject& from, const Value& v, const TypeDesc& t) {
    if (v.is<ValueList>()) {
      ValueList out;
      for (const auto& x : v.as<ValueList>()) out.push_back(resolve(from, x, t.element ? *t.element : t));
      return Value(std::move(out));
    }
    if (!v.is<ObjPath>()) return v;
    GameObject* target = resolve_path(from, v.as<ObjPath>().path);
    if (!target) return Value{};
    if (t.kind == FieldKind::Object) return Value(Ref<GameObject>(target));
    // Takes the first component the type accepts, by the same test that the parser used to check
    // the reference.
    for (Component* c : target->components())
      if (!t.accepts || t.accepts(c)) return Value(Ref<Component>(c));
    return Value{};
  }

  void finish() {
    for (const auto& r : refs) {
      Component* c = r.comp.get();
      // Skips a component that no longer exists by the time the references are filled in.
      if (!c) continue;
      try {
        r.field->field->set(*c, resolve(c->game_object(), r.field->value, r.field->field->type));
      } catch (const std::exception& e) {
        app.log().error(c->game_object().path() + ": " + r.field->field->name + ": " + e.what());
      }
    }
  }
};
}  // namespace

// Builds one tree from a description, which has to stay alive until finish is done. With awaken
// false the caller gets the finished tree and has to awaken it itself.
GameObject* ContentLibrary::build(const ObjectDesc& desc, GameObject* parent, bool awaken) {
  Builder b{app_, {}, {}};
  app_.begin_build();
  GameObject* root = b.make(desc, parent);
  // Has to come before finish, which looks up roots by name for paths through the scene level.
  b.roots.push_back(root);
  b.finish();
  app_.end_build();
  if (awaken) app_.awaken(*root);
  return root;
}

void ContentLibrary::build_scene(const SceneDesc& scene) {
  Builder b{app_, {}, {}};
  app_.begin_build();
  // All roots are made before finish runs, so an object may refer to one under a root that stands
  // later in the file.
  for (const auto& r : scene.roots) b.roots.push_back(b.make(r, nullptr));
  b.finish();
  app_.end_build();
  // A separate loop after the build, so that when the first root awakens the other roots already
  // exist and their references are set.
  for (GameObject* r : b.roots) app_.awaken(*r);
}

GameObject* ContentLibrary::spawn(std::string_view asset_path, std::optional<std::pair<Vec3, Quat>> pose,
                                  GameObject* parent) {
  // Besides giving the description, t keeps it alive while the Builder holds pointers to its
  // fields.
  auto t = load_template(asset_path);
  if (!t) return nullptr;
  Builder b{app_, {}, {}};
  app_.begin_build();
  GameObject* root = b.make(t->root, parent);
  // The object "person" becomes "person(Clone)". Renaming before finish does no harm, because
  // references within a template are relative and do not contain the root's name.
  root->set_name(t->root.name + "(Clone)");
  // A given pose replaces the position and rotation from the template; without one the template's
  // local pose under the parent stays.
  if (pose) root->set_position_and_rotation(pose->first, pose->second);
  b.roots.push_back(root);
  b.finish();
  app_.end_build();
  app_.awaken(*root);
  return root;
}

}  // namespace eng
