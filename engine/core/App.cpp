/*
 * Runs the frame and carries objects and components from creation to removal. attach files a
 * component and may wake it; wake runs the create and enable hooks and queues the start, which
 * step runs ahead of the updates. destroy marks or schedules, and process_removals, late in step,
 * runs the removal hooks and frees the memory. Tables holds the shared lists: hook lists with raw
 * pointers, name and tag indexes, and queues of Refs. Hooks may create, switch or destroy objects
 * while these lists are in use, so many loops here work on copies or a fixed count.
 */
#include "engine/core/App.h"

#include <algorithm>
#include <typeindex>
#include <unordered_map>
#include <unordered_set>

#include "engine/core/AppOptions.h"
#include "engine/core/Random.h"
#include "engine/core/Reflect.h"
#include "engine/core/Scheduler.h"
#include "engine/data/ContentLibrary.h"
#include "engine/input/Input.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneManager.h"
#include "engine/store/PrefsStore.h"

namespace eng {

namespace {
constexpr int kHookIndex[] = {0, 1, 2, 3, 4};
// Hooks are bits in a component's mask and cannot index hook_lists directly. A new hook needs a
// case here, a slot in the array and a place in attach's loop; without a case it would land in the
// update list.
int list_of(uint32_t hook) {
  switch (hook) {
    case kHookUpdate:
      return 0;
    case kHookFixedUpdate:
      return 1;
    case kHookLateUpdate:
      return 2;
    case kHookOverlay:
      return 3;
    case kHookFocus:
      return 4;
  }
  return 0;
}
}  // namespace

struct App::Tables {
  // Raw pointers, so a component must be struck from these lists before it is freed; remove_trees
  // does that.
  std::vector<Component*> hook_lists[5];
  std::vector<Ref<Component>> pending_starts;
  struct PendingRemoval {
    Ref<GameObject> obj;
    Ref<Component> comp;
    // Game time from which the removal may happen; -1 lies before any clock time, so it is due at
    // the next pass.
    double due;
  };
  std::vector<PendingRemoval> removals;
  // Look-up indexes; each list keeps creation order, which is scene order for loaded content.
  std::unordered_map<std::string, std::vector<GameObject*>> by_name;
  std::unordered_map<std::string, std::vector<GameObject*>> by_tag;
  // Keys of the failures already logged, built by report_failure.
  std::unordered_set<uint64_t> reported;
  // shared_ptr<void> remembers how to delete the real type, so blocks of unrelated types can share
  // one map.
  std::unordered_map<std::type_index, std::shared_ptr<void>> statics;
  std::unordered_map<std::type_index, std::unique_ptr<System>> systems;
  // Points into systems and is sorted by order(); the map above owns the objects.
  std::vector<System*> system_order;
};

App::App() : App(AppOptions{}) {}

// The initialisers of classes_ and random_ read options_, so the class must declare options_ ahead
// of them: members are initialised in the order of declaration.
App::App(AppOptions options)
    : options_(std::make_unique<const AppOptions>(std::move(options))),
      classes_(options_->classes ? options_->classes : std::make_shared<ClassRegistry>()),
      input_(std::make_unique<Input>()),
      random_(std::make_unique<Random>(options_->seed)),
      scheduler_(std::make_unique<Scheduler>(*this)),
      scenes_(std::make_unique<SceneManager>(*this)),
      tables_(std::make_unique<Tables>()) {
  (void)kHookIndex;
  if (options_->data_dir.empty()) {
    prefs_ = PrefsStore::in_memory();
  } else {
    prefs_ = PrefsStore::open(options_->data_dir / "prefs.db",
                              [this](const std::string& line) { log_.error(line); });
  }
  content_ = std::make_unique<ContentLibrary>(*this);
  // An unnamed scene stands from the outset, because create_object files root objects under
  // active_.
  active_ = std::make_unique<Scene>("", -1);
  persistent_ = std::make_unique<Scene>("DontDestroyOnLoad", -1);
  if (options_->load_build_list) {
    std::filesystem::path list = options_->assets_dir / "build.json";
    std::error_code ec;
    if (std::filesystem::exists(list, ec)) {
      // Held to lint's check of it: a list with any error is refused whole, with lint's first line.
      std::vector<ContentIssue> issues;
      std::vector<ContentLibrary::BuildEntry> entries;
      try {
        entries = content_->read_build_list(list, issues, options_->check_build_list_scenes);
      } catch (const std::exception& e) {
        issues.push_back({list.string(), "", std::string("cannot read the build list: ") + e.what(), false});
      }
      for (const ContentIssue& issue : issues)
        if (!issue.warning && build_list_refusal_.empty()) build_list_refusal_ = issue.line();
      // Scenes are added after all issues have been looked at, so a refused list adds none of its
      // entries.
      if (build_list_refusal_.empty())
        for (auto& e : entries) scenes_->add(std::move(e.name), std::move(e.file));
    }
  }
}

App::~App() {
  // Components see their removal hooks while every module still stands.
  std::vector<GameObject*> roots = active_->roots_;
  // Objects kept across scene loads go now as well.
  roots.insert(roots.end(), persistent_->roots_.begin(), persistent_->roots_.end());
  remove_trees(roots, {});
  // Comes after the removal hooks, so preferences they change are still written.
  prefs_->flush();
}

// Visits a copy: a system made while the systems are being visited (the list may grow and
// reorder under the loop) joins from the next phase on.
template <class F>
void App::for_each_system(F&& fn) {
  // The first 32 systems are copied to the stack and the others to a vector: with 40 systems, 32
  // and 8. Up to 32, the copy needs no heap memory in each phase.
  System* visit[32];
  size_t n = std::min(tables_->system_order.size(), std::size(visit));
  std::copy_n(tables_->system_order.begin(), n, visit);
  std::vector<System*> more(tables_->system_order.begin() + static_cast<std::ptrdiff_t>(n),
                            tables_->system_order.end());
  for (size_t i = 0; i < n; ++i) fn(*visit[i]);
  for (System* s : more) fn(*s);
}

// The block for a type is made at the first request and then shared by later requests.
void* App::statics_block(const std::type_info& type, std::shared_ptr<void> (*make)()) {
  auto& slot = tables_->statics[type];
  if (!slot) slot = make();
  return slot.get();
}

void* app_statics(App& app, const std::type_info& type, std::shared_ptr<void> (*make)()) {
  return app.statics_block(type, make);
}

System* App::lookup_system(const std::type_info& type) const {
  auto it = tables_->systems.find(type);
  return it == tables_->systems.end() ? nullptr : it->second.get();
}

System& App::add_system(const std::type_info& type, std::unique_ptr<System> sys) {
  System* raw = sys.get();
  tables_->systems.emplace(type, std::move(sys));
  auto& order = tables_->system_order;
  // The new system goes behind those of equal order, so ties run in the order they were added. A
  // new system of order 10 among 0, 10 and 20 lands just before the 20.
  auto pos = order.begin();
  while (pos != order.end() && (*pos)->order() <= raw->order()) ++pos;
  order.insert(pos, raw);
  return *raw;
}

// ---- the frame ----

void App::step(double real_dt) {
  if (real_dt < 0) real_dt = 0;
  ++clock_.frame_count;
  clock_.unscaled_delta = static_cast<float>(real_dt);
  clock_.real_time += real_dt;
  // A long stall is cut to kMaxFrameTime, which bounds the number of fixed steps it can cause, and
  // a negative time scale counts as 0. unscaled_delta and real_time keep the uncut value.
  double game_dt = std::min(real_dt, Clock::kMaxFrameTime) * std::max(0.0f, clock_.time_scale);
  clock_.time += game_dt;
  clock_.delta = static_cast<float>(game_dt);

  // 1. input for this frame
  input_->latch();
  for_each_system([&](System& s) { s.on_input(); });

  // 2. pending starts
  run_starts();

  // 3. fixed steps, as many as the scaled time owes
  fixed_accumulator_ += game_dt;
  const double step = Clock::kFixedStep;
  // Time that does not fill a step is carried to the next frame. With a step of 0.02, a frame of
  // 0.05 runs two steps and leaves 0.01. The small tolerance keeps rounding error from delaying a
  // step that is due.
  while (fixed_accumulator_ + 1e-9 >= step) {
    fixed_accumulator_ -= step;
    clock_.fixed_time += step;
    clock_.in_fixed_step = true;
    // Code run in a fixed step reads the step length as the delta; the frame's own delta is put
    // back after the loop.
    clock_.delta = static_cast<float>(step);
    run_hook_list(kHookFixedUpdate);
    for_each_system([&](System& s) { s.fixed_step(static_cast<float>(step)); });
    clock_.in_fixed_step = false;
  }
  clock_.delta = static_cast<float>(game_dt);

  // 4. updates
  run_hook_list(kHookUpdate);
  for_each_system([&](System& s) { s.update(); });

  // 5. scheduled operations, then timed sequences
  scheduler_->run_due();

  // 6. late updates, then the overlay pass
  run_hook_list(kHookLateUpdate);
  for_each_system([&](System& s) { s.late_update(); });
  run_hook_list(kHookOverlay);

  // 7. rendering
  if (render_hook_) render_hook_();

  // 8. removals and scene switches asked for during the frame
  for_each_system([&](System& s) { s.end_frame(); });
  process_removals();
  scenes_->end_of_frame();
  prefs_->tick(clock_.real_time);
  notice_.advance(real_dt);
  // Play goes on from memory; the player hears of it once.
  if (prefs_->cannot_save() && !told_cannot_save_) {
    told_cannot_save_ = true;
    notice_.show(kCannotSaveNotice);
  }
}

void App::run_starts() {
  if (tables_->pending_starts.empty()) return;
  std::vector<Ref<Component>> batch;
  // Taking the whole queue first means that a start queued by one of these start hooks waits for
  // the next call.
  batch.swap(tables_->pending_starts);
  for (const Ref<Component>& r : batch) {
    Component* c = r.get();
    if (!c) continue;
    // Cleared even if the component is switched off now, so that wake can queue it again when it
    // is switched on.
    c->start_queued_ = false;
    if (c->started_ || !c->is_active_and_enabled()) continue;
    // Set before the call, so a start hook that fails is not tried again.
    c->started_ = true;
    guarded(*c, "start", [c] { c->start(); });
  }
}

void App::run_hook_list(uint32_t hook) {
  auto& list = tables_->hook_lists[list_of(hook)];
  // The count is fixed and items are read by index, because a hook may attach components: the list
  // can then move in memory, and the newcomers join from the next pass.
  const size_t n = list.size();
  for (size_t i = 0; i < n; ++i) {
    Component* c = list[i];
    // A component whose start has not run yet gets none of these hooks.
    if (!c || !c->started_ || !c->is_active_and_enabled()) continue;
    switch (hook) {
      case kHookUpdate:
        guarded(*c, "update", [c] { c->update(); });
        break;
      case kHookFixedUpdate:
        guarded(*c, "fixed_update", [c] { c->fixed_update(); });
        break;
      case kHookLateUpdate:
        guarded(*c, "late_update", [c] { c->late_update(); });
        break;
      case kHookOverlay:
        guarded(*c, "overlay", [c] { c->on_overlay(); });
        break;
      default:
        break;
    }
  }
}

void App::report_failure(Component& c, const char* hook, const char* what) {
  // Combines slot, generation and hook name, so a hook failing every frame is logged once per
  // component. The generation tells a new component in a reused slot from the old one.
  uint64_t key = (static_cast<uint64_t>(c.slot()) << 32) ^ (static_cast<uint64_t>(c.generation()) << 4) ^
                 std::hash<std::string_view>{}(hook);
  if (!tables_->reported.insert(key).second) return;
  std::string where = c.object_ ? c.object_->path() : std::string("?");
  log_.error(std::string(c.class_name()) + " on \"" + where + "\" failed in " + hook + ": " + what);
}

// ---- objects ----

GameObject& App::create_object(std::string name, GameObject* parent) {
  GameObject* o = objects_.create<GameObject>(*this, std::move(name));
  if (parent) {
    o->parent_ = parent;
    parent->children_.push_back(o);
    o->active_in_hierarchy_ = parent->active_in_hierarchy_;
  } else {
    // A root gets the scene, while a child made above gets just its parent. on_active_changed and
    // remove_trees rely on a root having one.
    o->scene_ = active_.get();
    active_->roots_.push_back(o);
    o->active_in_hierarchy_ = true;
  }
  index(*o);
  return *o;
}

void App::index(GameObject& obj) {
  tables_->by_name[obj.name_].push_back(&obj);
  tables_->by_tag[obj.tag_].push_back(&obj);
  obj.indexed_ = true;
}

// Looks the lists up by the object's present name and tag, so it must run while those are still
// the indexed ones. The flag makes a repeated call harmless, as when mark_removing visits an
// object twice.
void App::unindex(GameObject& obj) {
  if (!obj.indexed_) return;
  obj.indexed_ = false;
  if (auto it = tables_->by_name.find(obj.name_); it != tables_->by_name.end()) {
    std::erase(it->second, &obj);
    // Empty lists are dropped, so names no longer in use do not pile up in the map.
    if (it->second.empty()) tables_->by_name.erase(it);
  }
  if (auto it = tables_->by_tag.find(obj.tag_); it != tables_->by_tag.end()) {
    std::erase(it->second, &obj);
    if (it->second.empty()) tables_->by_tag.erase(it);
  }
}

// Called when name_ and tag_ already hold the new values. The old ones are put back for a moment
// so that unindex finds the right lists.
void App::rename_indexed(GameObject& obj, std::string_view old_name, std::string_view old_tag) {
  if (!obj.indexed_) return;
  std::string new_name = obj.name_, new_tag = obj.tag_;
  obj.name_ = std::string(old_name);
  obj.tag_ = std::string(old_tag);
  unindex(obj);
  obj.name_ = std::move(new_name);
  obj.tag_ = std::move(new_tag);
  // Keep scene order: an object renamed later still sorts by when it was made.
  auto insert_ordered = [&](std::vector<GameObject*>& list) {
    // Goes in front of the first object with a higher slot: slot 5 joining 2 and 7 gives 2, 5, 7.
    auto pos = std::find_if(list.begin(), list.end(), [&](GameObject* o) { return o->slot() > obj.slot(); });
    list.insert(pos, &obj);
  };
  insert_ordered(tables_->by_name[obj.name_]);
  insert_ordered(tables_->by_tag[obj.tag_]);
  obj.indexed_ = true;
}

// Takes ownership of c, which must have come from new.
void App::attach(GameObject& obj, Component* c, bool defer_create) {
  objects_.adopt(std::unique_ptr<Object>(c));
  c->object_ = &obj;
  // typeid of the dereferenced pointer gives the component's real class, not the base.
  c->class_ = classes_->find(typeid(*c));
  obj.components_.push_back(c);
  // Enrols the component even if it is disabled or its object inactive; the loops that call the
  // hooks check that each time.
  for (uint32_t hook : {kHookUpdate, kHookFixedUpdate, kHookLateUpdate, kHookOverlay, kHookFocus})
    if (c->hooks_ & hook) tables_->hook_lists[list_of(hook)].push_back(c);
  // While a build is under way, or on request, the component stays unwoken and a later wake, such
  // as awaken's, runs its hooks.
  if (building_ > 0 || defer_create) return;
  if (obj.active_in_hierarchy_) wake(*c);
}

// May be called repeatedly: the flags let through just the stages still due. on_create also runs
// for a disabled component, whereas enable and start wait until it is enabled.
void App::wake(Component& c) {
  if (c.removing()) return;
  if (!c.created_) {
    c.created_ = true;
    guarded(c, "create", [&c] { c.on_create(); });
  }
  // Tested afresh after on_create, since that hook may have disabled the component or destroyed
  // it.
  if (c.enabled_ && !c.enable_called_ && c.object_->active_in_hierarchy_ && !c.removing()) {
    // Set before the hook, so if on_enable switches its own component off, the matching on_disable
    // still runs.
    c.enable_called_ = true;
    guarded(c, "enable", [&c] { c.on_enable(); });
  }
  if (c.enabled_ && !c.started_) queue_start(c);
}

void App::queue_start(Component& c) {
  if (c.start_queued_ || c.started_) return;
  c.start_queued_ = true;
  tables_->pending_starts.push_back(Ref<Component>(&c));
}

// Wakes an object's components before those of its children. An inactive object ends the descent,
// so its whole subtree stays unwoken.
void App::awaken(GameObject& root) {
  if (!root.active_in_hierarchy_ || root.removing()) return;
  // Copied because a create or enable hook may add components to this object.
  std::vector<Component*> comps = root.components_;
  for (Component* c : comps) wake(*c);
  std::vector<GameObject*> kids = root.children_;
  for (GameObject* k : kids) awaken(*k);
}

void App::on_active_changed(GameObject& obj, bool) {
  // A root has no parent to ask and counts as having an active one as long as it is in a scene.
  bool parent_active = obj.parent_ ? obj.parent_->active_in_hierarchy_ : obj.scene_ != nullptr;
  set_hierarchy_active(obj, parent_active);
}

void App::set_hierarchy_active(GameObject& obj, bool parent_active) {
  bool now = obj.active_self_ && parent_active;
  // The children's state derives from this one, so if it has not changed nothing below has either.
  if (now == obj.active_in_hierarchy_) return;
  obj.active_in_hierarchy_ = now;
  // During a build just the flags change and no hooks run.
  if (building_ == 0) {
    std::vector<Component*> comps = obj.components_;
    for (Component* c : comps) {
      if (now) {
        wake(*c);
      } else {
        if (c->enable_called_) {
          // Cleared before the hook, so a switch made inside it cannot run on_disable a second
          // time.
          c->enable_called_ = false;
          guarded(*c, "disable", [c] { c->on_disable(); });
        }
        // Deactivating an object ends the timed sequences of its components.
        scheduler_->stop_all_of(*c);
      }
    }
  }
  std::vector<GameObject*> kids = obj.children_;
  // Passes the present state, not now, because a hook above may have switched the object again.
  for (GameObject* k : kids) set_hierarchy_active(*k, obj.active_in_hierarchy_);
}

// On an inactive object the change has no immediate effect; wake reads enabled_ when the object
// becomes active. Unlike deactivating the object, disabling a component here does not end its
// timed sequences.
void App::on_enabled_changed(Component& c) {
  if (building_ > 0 || !c.object_->active_in_hierarchy_) return;
  if (c.enabled_) {
    wake(c);
  } else if (c.enable_called_) {
    c.enable_called_ = false;
    guarded(c, "disable", [&c] { c.on_disable(); });
  }
}

void App::destroy(GameObject& obj, float delay) {
  if (obj.removing()) return;
  // The delay counts in game time and stands still at time scale 0. Asked at time 10 with a delay
  // of 2, the object goes in the first removal pass at 12 or later, and until then it stays in use
  // and can be found.
  if (delay > 0) {
    tables_->removals.push_back({Ref<GameObject>(&obj), {}, clock_.time + delay});
    return;
  }
  // Takes the subtree out of the name and tag look-ups at once, although the memory stays valid
  // until the removal pass.
  mark_removing(obj);
  tables_->removals.push_back({Ref<GameObject>(&obj), {}, -1});
}

void App::destroy(Component& c, float delay) {
  if (c.removing()) return;
  if (delay > 0) {
    tables_->removals.push_back({{}, Ref<Component>(&c), clock_.time + delay});
    return;
  }
  c.removing_ = true;
  tables_->removals.push_back({{}, Ref<Component>(&c), -1});
}

// Marks the whole subtree, so a later destroy of anything inside it returns early.
void App::mark_removing(GameObject& obj) {
  obj.removing_ = true;
  unindex(obj);
  for (Component* c : obj.components_) c->removing_ = true;
  for (GameObject* k : obj.children_) mark_removing(*k);
}

void App::process_removals() {
  if (tables_->removals.empty()) return;
  std::vector<GameObject*> objs;
  std::vector<Component*> comps;
  std::vector<Tables::PendingRemoval> keep;
  for (auto& r : tables_->removals) {
    if (r.due > clock_.time) {
      keep.push_back(r);
      continue;
    }
    if (GameObject* o = r.obj.get()) {
      // A child already going with its parent is removed with it.
      bool with_parent = false;
      for (GameObject* p = o->parent_; p; p = p->parent_)
        if (std::find(objs.begin(), objs.end(), p) != objs.end()) with_parent = true;
      if (!with_parent && std::find(objs.begin(), objs.end(), o) == objs.end()) objs.push_back(o);
    }
    if (Component* c = r.comp.get()) comps.push_back(c);
  }
  // The waiting entries are stored before any hooks run, because a hook may call destroy and add
  // entries that a later assignment would wipe out. Those are dealt with in a later pass.
  tables_->removals = std::move(keep);
  remove_trees(objs, comps);
}

// Mirrors wake: on_disable runs if on_enable was called and is still unmatched, and on_destroy
// runs if on_create was called.
void App::run_removal_hooks(Component& c, std::vector<Object*>& dead) {
  c.removing_ = true;
  if (c.enable_called_) {
    c.enable_called_ = false;
    guarded(c, "disable", [&c] { c.on_disable(); });
  }
  if (c.created_) guarded(c, "destroy", [&c] { c.on_destroy(); });
  // Follows the hooks, so sequences that they start are ended too.
  scheduler_->stop_all_of(c);
  dead.push_back(&c);
}

void App::run_removal_hooks(GameObject& obj, std::vector<Object*>& dead) {
  mark_removing(obj);
  std::vector<GameObject*> kids = obj.children_;
  // Children go into dead ahead of their parent, which the freeing loop in remove_trees relies on.
  for (GameObject* k : kids) run_removal_hooks(*k, dead);
  std::vector<Component*> comps = obj.components_;
  for (Component* c : comps) run_removal_hooks(*c, dead);
  dead.push_back(&obj);
}

void App::remove_trees(const std::vector<GameObject*>& roots, const std::vector<Component*>& comps) {
  std::vector<Object*> dead;
  for (Component* c : comps) {
    if (std::find(dead.begin(), dead.end(), c) != dead.end()) continue;
    run_removal_hooks(*c, dead);
  }
  for (GameObject* o : roots) {
    if (std::find(dead.begin(), dead.end(), o) != dead.end()) continue;
    run_removal_hooks(*o, dead);
  }
  if (dead.empty()) return;
  // Detach everything first, then drop it from the hook lists, then free it: nothing new can take
  // a freed address while a list still names it.
  for (Object* d : dead) {
    if (auto* c = dynamic_cast<Component*>(d)) {
      std::erase(c->object_->components_, c);
    } else if (auto* o = dynamic_cast<GameObject*>(d)) {
      // A parent that is going too keeps its list, since it will be freed anyway.
      if (o->parent_ && !o->parent_->removing()) std::erase(o->parent_->children_, o);
      if (!o->parent_ && o->scene_) std::erase(o->scene_->roots_, o);
    }
  }
  for (auto& list : tables_->hook_lists) std::erase_if(list, [](Component* c) { return c->removing(); });
  // Drops entries whose component is gone or on its way out.
  std::erase_if(tables_->pending_starts, [](const Ref<Component>& r) { return !r || r->removing(); });
  // Free children before parents so parent pointers stay readable while freeing.
  for (Object* d : dead) objects_.destroy(d);
}

// Moves the whole tree, even when called for an object deep inside it, because the scene is kept
// at the root.
void App::dont_destroy_on_load(GameObject& obj) {
  GameObject* root = obj.root();
  // Stops a second call from listing the root twice.
  if (root->scene_ == persistent_.get()) return;
  if (root->scene_) std::erase(root->scene_->roots_, root);
  root->scene_ = persistent_.get();
  persistent_->roots_.push_back(root);
}

void App::unload_active_scene() {
  for_each_system([&](System& s) { s.before_scene_unload(); });
  // remove_trees erases from roots_, so it is given a copy.
  std::vector<GameObject*> roots = active_->roots_;
  remove_trees(roots, {});
}

// Frees the old scene. Its roots must be gone or moved first, as unload_active_scene and
// dont_destroy_on_load arrange, or their scene_ would point at freed memory.
Scene& App::replace_active_scene(std::string name, int build_index) {
  active_ = std::make_unique<Scene>(std::move(name), build_index);
  return *active_;
}

// ---- look-ups ----

GameObject* App::find(std::string_view name_or_path) const {
  // A slash makes it a path: "A/B/C" looks for a root named A and asks it for "B/C". A plain name
  // matches objects at any depth through the index.
  size_t slash = name_or_path.find('/');
  if (slash == std::string_view::npos) {
    auto it = tables_->by_name.find(std::string(name_or_path));
    if (it == tables_->by_name.end()) return nullptr;
    for (GameObject* o : it->second)
      if (o->active_in_hierarchy_ && !o->removing()) return o;
    return nullptr;
  }
  std::string_view first = name_or_path.substr(0, slash);
  std::string_view rest = name_or_path.substr(slash + 1);
  for (const Scene* s : {active_.get(), persistent_.get()}) {
    for (GameObject* r : s->roots_) {
      if (r->removing() || r->name_ != first) continue;
      GameObject* o = r->find(rest);
      // An inactive match does not end the search; another root of the same name may hold an
      // active one.
      if (o && o->active_in_hierarchy_) return o;
    }
  }
  return nullptr;
}

GameObject* App::find_with_tag(std::string_view tag) const {
  auto it = tables_->by_tag.find(std::string(tag));
  if (it == tables_->by_tag.end()) return nullptr;
  for (GameObject* o : it->second)
    if (o->active_in_hierarchy_ && !o->removing()) return o;
  return nullptr;
}

std::vector<GameObject*> App::find_all_with_tag(std::string_view tag) const {
  std::vector<GameObject*> out;
  auto it = tables_->by_tag.find(std::string(tag));
  if (it == tables_->by_tag.end()) return out;
  for (GameObject* o : it->second)
    if (o->active_in_hierarchy_ && !o->removing()) out.push_back(o);
  return out;
}

// Includes inactive objects, unlike find and the tag look-ups.
std::vector<GameObject*> App::find_all_named(std::string_view name) const {
  std::vector<GameObject*> out;
  auto it = tables_->by_name.find(std::string(name));
  if (it != tables_->by_name.end())
    for (GameObject* o : it->second)
      if (!o->removing()) out.push_back(o);
  return out;
}

// Visits a parent before its children and skips subtrees being removed. The child list is not
// copied, so fn must not add or remove siblings of the object it is given.
void App::walk(const GameObject& obj, const std::function<void(GameObject&)>& fn) const {
  if (obj.removing()) return;
  fn(const_cast<GameObject&>(obj));
  for (GameObject* k : obj.children_) walk(*k, fn);
}

void App::for_each_object(const std::function<void(GameObject&)>& fn) const {
  for (const Scene* s : {active_.get(), persistent_.get()}) {
    std::vector<GameObject*> roots = s->roots_;
    for (GameObject* r : roots) walk(*r, fn);
  }
}

// Without include_inactive, both the object must be active in the hierarchy and the component
// enabled. fn must not add components to the object being visited, since its list is read in
// place.
void App::collect_components(bool include_inactive, const std::function<void(Component&)>& fn) const {
  for_each_object([&](GameObject& o) {
    if (!include_inactive && !o.active_in_hierarchy_) return;
    for (Component* c : o.components_)
      if (!c->removing() && (include_inactive || c->enabled_)) fn(*c);
  });
}

GameObject* App::spawn(std::string_view template_path, Vec3 position, Quat rotation, GameObject* parent) {
  return content_->spawn(template_path, std::pair{position, rotation}, parent);
}

GameObject* App::spawn_template(std::string_view template_path, GameObject* parent) {
  return content_->spawn(template_path, std::nullopt, parent);
}

void App::set_focus(bool focused) {
  focused_ = focused;
  // A copy, so components attached by a focus hook do not disturb the loop. Unlike run_hook_list,
  // this does not wait for start, so on_focus may come first.
  auto list = tables_->hook_lists[list_of(kHookFocus)];
  for (Component* c : list) {
    if (!c || !c->is_active_and_enabled()) continue;
    guarded(*c, "focus", [c, focused] { c->on_focus(focused); });
  }
}

}  // namespace eng
