// `sniper` with a window: the game drawn with OpenGL ES 3 in an SDL window, with sound, mouse,
// keyboard and touch. Also renders a fixed number of frames into a PNG for tests and reports
// frame times.
#pragma once

#include <filesystem>
#include <iosfwd>
#include <string>

namespace app {

struct WindowOptions {
  std::filesystem::path assets_dir;  // empty: the default assets folder
  std::filesystem::path data_dir;    // empty: saved progress in memory only
  int mission = -1;                  // -1: the first scene of the build list
  std::string scene;                 // set: this scene of the build list, by name
  // Set: render `frames` frames as fast as possible (game time in steps of 1/60 s), write this
  // PNG and exit.
  std::filesystem::path screenshot;
  int frames = -1;
  std::filesystem::path script;  // a scenario played before the frames are rendered
  bool stats = false;            // one line of frame times at exit
  // The fraction of the window's resolution the 3D view is drawn at (0.5 to 1), 0 for the
  // automatic choice that holds the game's frame rate, below 0 for the saved setting (automatic
  // in play, 1 for screenshots when none is saved).
  float render_scale = -1;
  int width = 1280;
  int height = 720;
};

// Returns the exit code: 0, 1 when the game could not start, 2 without a display.
int run_window(const WindowOptions& options, std::ostream& out, std::ostream& err);

}  // namespace app
