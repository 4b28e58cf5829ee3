// Making a game App the way every front end does: the class registry, the build list of scenes from
// assets/build.json and the saved progress in the data folder.
#pragma once

#include <filesystem>
#include <memory>

#include "engine/core/App.h"

namespace app {

struct GameOptions {
  std::filesystem::path assets_dir;  // empty: the default assets folder
  std::filesystem::path data_dir;    // empty: keep the saved progress in memory
  uint32_t seed = 1;
};

std::unique_ptr<eng::App> make_game_app(const GameOptions& options);

}  // namespace app
