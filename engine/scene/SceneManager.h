// Scene switching: by name or build index at the end of the frame, or loaded in the background over
// several frames with an optional held activation. Objects marked to survive a switch stay.
#pragma once

#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace eng {

class App;
class Scene;
class GameObject;
struct SceneDesc;

struct AsyncLoad {
  float progress = 0;  // 0.9 while waiting for activation, 1 when done
  bool allow_scene_activation = true;
  bool is_done = false;
  bool failed = false;
};

class SceneManager {
 public:
  using Builder = std::function<void(App&)>;
  explicit SceneManager(App& app) : app_(app) {}

  // The build list: scene `name` at the next build index, from a file or built by code.
  void add(std::string name, std::filesystem::path file);
  void add(std::string name, Builder builder);
  int count() const { return static_cast<int>(entries_.size()); }
  int index_of(std::string_view name) const;
  const std::string& name_at(int index) const { return entries_.at(index).name; }

  // Switches at the end of this frame; false (and a log line) when the scene is not in the list.
  bool load(std::string_view name);
  bool load(int build_index);
  std::shared_ptr<AsyncLoad> load_async(std::string_view name);
  std::shared_ptr<AsyncLoad> load_async(int build_index);
  // Loads now (between frames): for start-up, tools and tests.
  bool load_now(std::string_view name);

  const std::string& active_name() const;
  int active_index() const;
  bool switch_pending() const { return pending_ >= 0; }
  // The scene last asked for by load or load_async (by name, or the name at the build index), also
  // when the build list does not have it; empty before the first request.
  const std::string& last_requested() const { return requested_; }

  // End of frame: carries out a requested switch, advances background loads.
  void end_of_frame();

 private:
  struct Entry {
    std::string name;
    std::filesystem::path file;
    Builder builder;
  };
  struct Background {
    int index;
    std::shared_ptr<AsyncLoad> op;
    int frames = 0;
  };
  bool switch_to(int index);
  // The scene's description; null after one log line naming the scene when its file is missing or
  // refused. The running scene is not touched either way.
  std::shared_ptr<const SceneDesc> read(int index);

  App& app_;
  std::vector<Entry> entries_;
  int pending_ = -1;
  std::vector<Background> background_;
  std::string requested_;
};

}  // namespace eng
