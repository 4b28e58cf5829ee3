/*
 * Holds the build list and carries out scene changes. Ordinary loads only record a request in
 * pending_, and background loads wait in background_; end_of_frame advances the latter and
 * performs at most one switch. load_now skips the queue and switches inside the call. Each route
 * ends in switch_to, which tears down the old scene only once the new one's description is in
 * hand.
 */
#include "engine/scene/SceneManager.h"

#include <filesystem>

#include "engine/core/App.h"
#include "engine/data/ContentLibrary.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/store/PrefsStore.h"

namespace eng {

void SceneManager::add(std::string name, std::filesystem::path file) {
  // The position in entries_ is the build index, so the order of add calls matters. A null builder
  // marks an entry as read from its file.
  entries_.push_back({std::move(name), std::move(file), nullptr});
}

void SceneManager::add(std::string name, Builder builder) {
  entries_.push_back({std::move(name), {}, std::move(builder)});
}

int SceneManager::index_of(std::string_view name) const {
  // With duplicate names the first entry added wins; later ones can be reached only by index.
  for (size_t i = 0; i < entries_.size(); ++i)
    if (entries_[i].name == name) return static_cast<int>(i);
  return -1;
}

bool SceneManager::load(std::string_view name) {
  // Recorded before the check, so a failed request is remembered too.
  requested_ = name;
  int i = index_of(name);
  if (i < 0) {
    app_.log().error("scene \"" + std::string(name) + "\" is not in the build list");
    return false;
  }
  // A later load in the same frame overwrites this one, so the last valid request wins.
  pending_ = i;
  return true;
}

bool SceneManager::load(int build_index) {
  requested_ = build_index >= 0 && build_index < count() ? name_at(build_index) : std::to_string(build_index);
  if (build_index < 0 || build_index >= count()) {
    app_.log().error("scene index " + std::to_string(build_index) + " is not in the build list");
    return false;
  }
  pending_ = build_index;
  return true;
}

std::shared_ptr<AsyncLoad> SceneManager::load_async(std::string_view name) {
  requested_ = name;
  int i = index_of(name);
  if (i < 0) {
    app_.log().error("scene \"" + std::string(name) + "\" is not in the build list");
    // Failure still returns an object, already done and failed, so a caller can poll it without a
    // null test.
    auto op = std::make_shared<AsyncLoad>();
    op->failed = true;
    op->is_done = true;
    return op;
  }
  return load_async(i);
}

std::shared_ptr<AsyncLoad> SceneManager::load_async(int build_index) {
  requested_ = build_index >= 0 && build_index < count() ? name_at(build_index) : std::to_string(build_index);
  auto op = std::make_shared<AsyncLoad>();
  if (build_index < 0 || build_index >= count()) {
    app_.log().error("scene index " + std::to_string(build_index) + " is not in the build list");
    op->failed = true;
    op->is_done = true;
    return op;
  }
  background_.push_back({build_index, op, 0});
  return op;
}

bool SceneManager::load_now(std::string_view name) {
  int i = index_of(name);
  if (i < 0) {
    app_.log().error("scene \"" + std::string(name) + "\" is not in the build list");
    return false;
  }
  // The active scene is unloaded before this returns, so pointers to its objects must not be used
  // afterwards.
  return switch_to(i);
}

const std::string& SceneManager::active_name() const { return app_.active_scene().name(); }

int SceneManager::active_index() const { return app_.active_scene().build_index(); }

void SceneManager::end_of_frame() {
  // Background loads read their file in the first frame and report progress over a few frames;
  // the switch happens once activation is allowed.
  constexpr int kLoadFrames = 4;
  for (auto& b : background_) {
    if (b.op->is_done) continue;
    ++b.frames;
    // Progress runs 0.225, 0.45, 0.675, 0.9 over four frames and then holds at 0.9 until
    // activation.
    b.op->progress = std::min(0.9f, 0.9f * static_cast<float>(b.frames) / kLoadFrames);
    if (b.frames == 1) {
      const Entry& e = entries_[static_cast<size_t>(b.index)];
      // This read reports a broken file early; its result is not kept, and switch_to calls read
      // again.
      if (!e.builder && !read(b.index)) {
        b.op->failed = true;
        b.op->is_done = true;
      }
    }
    // Requiring pending_ to be empty lets a direct load go first and finishes one background load
    // per frame; the others wait in the list.
    if (b.frames >= kLoadFrames && b.op->allow_scene_activation && pending_ < 0 && !b.op->failed) {
      pending_ = b.index;
      b.op->progress = 1.0f;
      b.op->is_done = true;
    }
  }
  std::erase_if(background_, [](const Background& b) { return b.op->is_done; });
  if (pending_ >= 0) {
    int i = pending_;
    // Cleared before switching, so a load requested while the new scene wakes survives for the
    // next frame.
    pending_ = -1;
    switch_to(i);
  }
}

// Turns a ContentError into a log line with its first issue and a null result, which callers treat
// as failure.
std::shared_ptr<const SceneDesc> SceneManager::read(int index) {
  const Entry& e = entries_.at(static_cast<size_t>(index));
  try {
    return app_.content().parse_scene(e.file);
  } catch (const ContentError& err) {
    app_.log().error("scene \"" + e.name + "\" (build index " + std::to_string(index) +
                     ") did not load: " + err.issues().front().line());
    return nullptr;
  }
}

bool SceneManager::switch_to(int index) {
  const Entry& e = entries_.at(static_cast<size_t>(index));
  // Read the new scene first: a broken file leaves the current one running.
  std::shared_ptr<const SceneDesc> desc;
  if (!e.builder) {
    desc = read(index);
    if (!desc) return false;
  }
  app_.prefs().flush();
  app_.unload_active_scene();
  app_.replace_active_scene(e.name, index);
  if (e.builder) {
    app_.begin_build();
    e.builder(app_);
    app_.end_build();
    // Walks a copy of the roots, because waking an object may add or remove roots and invalidate
    // the iteration.
    for (GameObject* r : std::vector<GameObject*>(app_.active_scene().roots())) app_.awaken(*r);
  } else {
    app_.content().build_scene(*desc);
  }
  return true;
}

}  // namespace eng
