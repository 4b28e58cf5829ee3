// `sniper run --mission N [--frames F]`: the mission scene without a window, for servers, CI and
// profiling. Prints one line per second of game time and a closing line with the frame cost.
// `sniper run --scene NAME [--frames F]` opens any scene of the build list the same way.
#pragma once

#include <filesystem>
#include <iosfwd>
#include <string>

namespace eng {
class SceneManager;
}

namespace app {

// Frames a scene runs when no --frames is given: ten seconds of game time.
inline constexpr int kSceneFrames = 600;

struct RunOptions {
  std::filesystem::path assets_dir;
  std::filesystem::path data_dir;  // empty: the saved progress stays in memory
  int mission = 0;
  std::string scene;  // set: open this scene of the build list instead of a mission
  // -1: a mission runs until it ends (at most ten minutes of game time), a scene kSceneFrames.
  int frames = -1;
  bool new_player = false;
};

int run_headless(const RunOptions& options, std::ostream& out, std::ostream& err);

// True when the build list of `scenes` has `name`; otherwise false after one line on `err` that
// names the scenes there are.
bool known_scene(const eng::SceneManager& scenes, const std::string& name, std::ostream& err);

}  // namespace app
