// One running game. It owns the objects, the clocks, input, the scheduler, scene switching, the
// saved progress store, the services and a seeded random generator. Several Apps may run side by
// side in one process: nothing here is process-wide.
#pragma once

#include <cstdint>
#include <exception>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <typeinfo>
#include <vector>

#include "engine/core/Clock.h"
#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/core/PlayerNotice.h"
#include "engine/core/System.h"

namespace eng {

struct AppOptions;
class ClassRegistry;
class Component;
class ContentLibrary;
class GameObject;
class Input;
class PrefsStore;
struct Quat;
class Random;
class Scene;
class SceneManager;
class Scheduler;
struct Vec3;

class App {
 public:
  App();
  explicit App(AppOptions options);
  ~App();
  App(const App&) = delete;
  App& operator=(const App&) = delete;

  // One frame of `real_dt` seconds of real time, in the documented phase order.
  void step(double real_dt);
  // Called in phase 7 (the window front end draws here).
  void set_render_hook(std::function<void()> hook) { render_hook_ = std::move(hook); }

  Clock& clock() { return clock_; }
  Input& input() { return *input_; }
  Random& random() { return *random_; }
  Log& log() { return log_; }
  PrefsStore& prefs() { return *prefs_; }
  // What the engine tells the player over the game; the window draws it.
  PlayerNotice& notice() { return notice_; }
  Scheduler& scheduler() { return *scheduler_; }
  SceneManager& scenes() { return *scenes_; }
  ContentLibrary& content() { return *content_; }
  ObjectTable& objects() { return objects_; }
  const ClassRegistry& classes() const { return *classes_; }
  const AppOptions& options() const { return *options_; }
  // Why the build list (assets/build.json) was refused, as lint words its first error; empty when
  // it was read (or there is none). A refused list adds no scene.
  const std::string& build_list_refusal() const { return build_list_refusal_; }
  Scene& active_scene() { return *active_; }
  Scene& persistent_scene() { return *persistent_; }

  // ---- objects ----
  // A new active object at the root of the active scene (or under `parent`).
  GameObject& create_object(std::string name, GameObject* parent = nullptr);
  // Removal at the end of this frame, or `delay` seconds of game time from now.
  void destroy(GameObject& obj, float delay = 0);
  void destroy(Component& c, float delay = 0);
  void dont_destroy_on_load(GameObject& obj);

  // The first active object with this name, or with this path ("Root/A/B") from a scene root.
  GameObject* find(std::string_view name_or_path) const;
  GameObject* find_with_tag(std::string_view tag) const;
  std::vector<GameObject*> find_all_with_tag(std::string_view tag) const;
  // Every live object with this name, active or not, in scene order.
  std::vector<GameObject*> find_all_named(std::string_view name) const;
  template <class T>
  T* find_object_of_type(bool include_inactive = false) const;
  template <class T>
  std::vector<T*> find_objects_of_type(bool include_inactive = false) const;
  // Depth-first walk of every live object of the loaded scenes, active or not, in scene order.
  void for_each_object(const std::function<void(GameObject&)>& fn) const;

  // Spawns a template (e.g. "templates/person"); the root is named "<template name>(Clone)".
  GameObject* spawn(std::string_view template_path, Vec3 position, Quat rotation,
                    GameObject* parent = nullptr);
  // The same, keeping the pose the template itself gives its root (local to `parent`).
  GameObject* spawn_template(std::string_view template_path, GameObject* parent = nullptr);

  // ---- per-App blocks ----
  // What the game calls the static fields of class S: one block per App, fresh in every new App.
  template <class S>
  S& statics();
  template <class T>
  T& system();
  template <class T>
  T* find_system() const;

  // App focus notification from the platform, delivered between frames.
  void set_focus(bool focused);
  bool focused() const { return focused_; }
  // Asks the front end to end the game.
  void request_quit() { quit_requested_ = true; }
  bool quit_requested() const { return quit_requested_; }
  // Frames per second the front end paces a live game to (the game's per-frame easing is tuned to
  // it); 0 or less: as fast as the display allows.
  void set_target_frame_rate(int fps) { target_frame_rate_ = fps; }
  int target_frame_rate() const { return target_frame_rate_; }

  // ---- used by the engine's own modules ----
  void attach(GameObject& obj, Component* c, bool defer_create);
  void on_active_changed(GameObject& obj, bool now_active);
  void on_enabled_changed(Component& c);
  void rename_indexed(GameObject& obj, std::string_view old_name, std::string_view old_tag);
  // The block behind statics<S>(), made by `make` on first use.
  void* statics_block(const std::type_info& type, std::shared_ptr<void> (*make)());
  // Runs a hook; a failure is logged once (with the object's path) and the frame goes on.
  template <class F>
  void guarded(Component& c, const char* hook, F&& fn);
  // Wakes the components of a freshly built tree (after its references are set).
  void awaken(GameObject& root);
  // Building a scene or template: components are not woken until awaken().
  void begin_build() { ++building_; }
  void end_build() { --building_; }
  void unload_active_scene();
  Scene& replace_active_scene(std::string name, int build_index);
  int64_t frame_count() const { return clock_.frame_count; }

 private:
  template <class F>
  void for_each_system(F&& fn);
  System* lookup_system(const std::type_info& type) const;
  System& add_system(const std::type_info& type, std::unique_ptr<System> sys);
  void report_failure(Component& c, const char* hook, const char* what);
  void queue_start(Component& c);
  void run_starts();
  void run_hook_list(uint32_t hook);
  void process_removals();
  void mark_removing(GameObject& obj);
  void remove_trees(const std::vector<GameObject*>& roots, const std::vector<Component*>& comps);
  void run_removal_hooks(GameObject& obj, std::vector<Object*>& dead);
  void run_removal_hooks(Component& c, std::vector<Object*>& dead);
  void wake(Component& c);
  void set_hierarchy_active(GameObject& obj, bool parent_active);
  void unindex(GameObject& obj);
  void index(GameObject& obj);
  void walk(const GameObject& obj, const std::function<void(GameObject&)>& fn) const;
  void collect_components(bool include_inactive, const std::function<void(Component&)>& fn) const;

  // The look-up indexes, hook lists, pending starts and removals, per-App blocks and systems.
  struct Tables;

  std::unique_ptr<const AppOptions> options_;
  std::shared_ptr<const ClassRegistry> classes_;
  Log log_;
  Clock clock_;
  std::unique_ptr<Input> input_;
  std::unique_ptr<Random> random_;
  ObjectTable objects_;
  std::unique_ptr<Scheduler> scheduler_;
  std::unique_ptr<SceneManager> scenes_;
  std::unique_ptr<PrefsStore> prefs_;
  std::unique_ptr<ContentLibrary> content_;
  std::unique_ptr<Scene> active_;
  std::unique_ptr<Scene> persistent_;
  std::unique_ptr<Tables> tables_;
  std::function<void()> render_hook_;
  int building_ = 0;
  double fixed_accumulator_ = 0;
  bool focused_ = true;
  bool quit_requested_ = false;
  int target_frame_rate_ = 0;
  bool hook_lists_dirty_ = false;
  PlayerNotice notice_;
  bool told_cannot_save_ = false;  // once per run, however often commits fail
  std::string build_list_refusal_;
};

// ---- templates ----

template <class F>
void App::guarded(Component& c, const char* hook, F&& fn) {
  try {
    fn();
  } catch (const std::exception& e) {
    report_failure(c, hook, e.what());
  } catch (...) {
    report_failure(c, hook, "unknown failure");
  }
}

template <class S>
S& App::statics() {
  return *static_cast<S*>(
      statics_block(typeid(S), [] { return std::shared_ptr<void>(std::make_shared<S>()); }));
}

template <class T>
T& App::system() {
  if (System* s = lookup_system(typeid(T))) return *static_cast<T*>(s);
  return static_cast<T&>(add_system(typeid(T), std::make_unique<T>(*this)));
}

template <class T>
T* App::find_system() const {
  return static_cast<T*>(lookup_system(typeid(T)));
}

template <class T>
T* App::find_object_of_type(bool include_inactive) const {
  T* found = nullptr;
  collect_components(include_inactive, [&](Component& c) {
    if (!found) found = dynamic_cast<T*>(&c);
  });
  return found;
}

template <class T>
std::vector<T*> App::find_objects_of_type(bool include_inactive) const {
  std::vector<T*> out;
  collect_components(include_inactive, [&](Component& c) {
    if (auto* t = dynamic_cast<T*>(&c)) out.push_back(t);
  });
  return out;
}

}  // namespace eng
