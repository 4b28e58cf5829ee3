// `sniper script FILE`: a scenario of inputs and expectations played against the real game.
// One command per line, `#` comments, double quotes around arguments with spaces. Exit 0 when
// every expectation held, 1 at the first that did not, 2 for a line that cannot be run.
// A script file holds at most kMaxScriptBytes; a wait or hold lasts at most kMaxScriptSeconds.
#pragma once

#include <cstddef>
#include <filesystem>
#include <functional>
#include <iosfwd>
#include <string>
#include <vector>

namespace eng {
class App;
}

namespace app {

inline constexpr std::size_t kMaxScriptBytes = 1024 * 1024;
inline constexpr double kMaxScriptSeconds = 3600;

struct ScriptOptions {
  std::filesystem::path assets_dir;
  std::filesystem::path data_dir;  // empty: a fresh folder for this run, removed afterwards
};

int run_script(const std::filesystem::path& file, const ScriptOptions& options, std::ostream& out,
               std::ostream& err);

// Plays a script into a game that already runs (the window's): `frame` advances it by one frame of
// 1/60 s. Same exit codes.
int run_script_on(eng::App& app, const std::filesystem::path& file, std::function<void()> frame,
                  std::ostream& out, std::ostream& err);

// Splits one script line into words; double quotes keep spaces; false with a reason on bad quoting.
bool split_script_line(const std::string& line, std::vector<std::string>& words, std::string& why);

}  // namespace app
