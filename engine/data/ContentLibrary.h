// Scenes and templates as JSON under assets/: parsed once, checked whole (a file with any problem
// is refused, never half-loaded), and built into objects on demand.
#pragma once

#include <filesystem>
#include <map>
#include <memory>
#include <nlohmann/json_fwd.hpp>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Math.h"
#include "engine/core/Reflect.h"

namespace eng {

class App;
class GameObject;

// Limits every scene and template is held to (lint and the loader alike).
inline constexpr int kMaxChildDepth = 64;      // levels of "children" under one root
inline constexpr int kMaxJsonDepth = 256;      // nested lists and objects in one file
inline constexpr float kMaxPosition = 1.0e5f;  // metres from the parent, each axis
inline constexpr float kMaxScale = 1.0e3f;     // each axis, either sign

struct ContentIssue {
  std::string file;
  std::string pointer;  // JSON pointer into the file
  std::string message;  // what was expected
  bool warning = false;
  std::string line() const;
};

class ContentError : public std::runtime_error {
 public:
  explicit ContentError(std::vector<ContentIssue> issues);
  const std::vector<ContentIssue>& issues() const { return issues_; }

 private:
  std::vector<ContentIssue> issues_;
};

struct FieldDesc {
  const FieldInfo* field = nullptr;
  // References hold ObjPath values relative to the component's own object ("../Gun", ".").
  Value value;
  bool has_refs = false;
  // Still a path from the root of the file being read (only while that file is parsed).
  bool unresolved = false;
  std::string pointer;
};

struct ComponentDesc {
  const ClassInfo* cls = nullptr;
  std::vector<FieldDesc> fields;
  std::string pointer;
};

struct ObjectDesc {
  std::string name;
  std::string tag = "Untagged";
  bool active = true;
  Vec3 position;
  Quat rotation;
  Vec3 scale = Vec3::one();
  std::vector<ComponentDesc> components;
  std::vector<ObjectDesc> children;
  std::string pointer;
};

struct TemplateDesc {
  std::string path;  // "templates/person"
  ObjectDesc root;
  bool placeholder = false;
};

struct SceneDesc {
  std::string name;
  std::vector<ObjectDesc> roots;
};

class ContentLibrary {
 public:
  explicit ContentLibrary(App& app);
  ~ContentLibrary();

  // Parsing: throws ContentError naming the file, the JSON pointer and what was expected.
  std::shared_ptr<const TemplateDesc> parse_template(const std::string& asset_path);
  std::shared_ptr<const SceneDesc> parse_scene(const std::filesystem::path& file);
  // Every problem of one file (errors and warnings); an empty list means it loads.
  std::vector<ContentIssue> check_file(const std::filesystem::path& file);
  // The build list (build.json): every entry has a unique name and a scene file under the list's
  // folder that loads.
  std::vector<ContentIssue> check_build_list(const std::filesystem::path& file);
  // The same check, for the game's start: the scenes in build order, or none when the list has an
  // error (every problem goes to `issues`). Without `parse_scenes` the scene files are only
  // required to exist.
  struct BuildEntry {
    std::string name;
    std::filesystem::path file;
  };
  std::vector<BuildEntry> read_build_list(const std::filesystem::path& file,
                                          std::vector<ContentIssue>& issues, bool parse_scenes = true);

  // The same, reporting a refusal as one log line and returning null.
  std::shared_ptr<const TemplateDesc> load_template(std::string_view asset_path);
  std::shared_ptr<const SceneDesc> load_scene(const std::filesystem::path& file);
  bool preload_scene(const std::filesystem::path& file) { return load_scene(file) != nullptr; }

  // Builds a scene into the (fresh) active scene and wakes it.
  void build_scene(const SceneDesc& scene);
  // Spawns a template; the root is named "<name>(Clone)". Null (and a log line) when refused.
  // The world pose given replaces the template's own (kept when there is none).
  GameObject* spawn(std::string_view asset_path, std::optional<std::pair<Vec3, Quat>> pose,
                    GameObject* parent);
  // Builds a description (not woken): for tools that want the objects without the game starting.
  GameObject* build(const ObjectDesc& desc, GameObject* parent, bool awaken);

  std::filesystem::path file_of(std::string_view asset_path) const;
  // Raw JSON of an asset (e.g. a template's extra blocks); null when missing or unreadable.
  std::shared_ptr<const nlohmann::json> raw(std::string_view asset_path);

 private:
  class Parser;
  App& app_;
  std::map<std::string, std::shared_ptr<const TemplateDesc>, std::less<>> templates_;
  std::map<std::string, std::shared_ptr<const SceneDesc>, std::less<>> scenes_;
  std::map<std::string, std::shared_ptr<const nlohmann::json>, std::less<>> raw_;
  std::vector<std::string> parsing_;  // guards against a template that contains itself
};

}  // namespace eng
