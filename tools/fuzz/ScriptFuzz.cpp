// Fuzzes the scenario script reader and runner: the input is a script played against a fresh game,
// the way `sniper script` plays one. A script may ask for an hour of game time; the frame hook cuts
// each run short after a budget of frames, so the fuzzer spends its time on new lines.
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <sstream>

#include "app/GameApp.h"
#include "app/ScriptRunner.h"
#include "engine/core/App.h"
#include "tools/fuzz/FuzzFolder.h"

namespace {

constexpr int kFrameBudget = 600;

struct OutOfFrames {};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static fuzz::FuzzFolder folder("script");
  const std::filesystem::path file = folder.path() / "input.txt";
  fuzz::FuzzFolder::write(file, data, size);
  app::GameOptions go;  // progress in memory: no store to clean between inputs
  // The game's own build list passes lint; parsing every scene again for each input would spend
  // the fuzzer's time on the same files.
  go.check_scenes = false;
  auto game = app::make_game_app(go);
  std::ostringstream out, err;
  int frames = 0;
  try {
    app::run_script_on(
        *game, file,
        [&] {
          game->step(1.0 / 60);
          if (++frames > kFrameBudget) throw OutOfFrames{};
        },
        out, err);
  } catch (const OutOfFrames&) {
  }
  return 0;
}
