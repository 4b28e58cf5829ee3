// Making a game App the way every front end does: the class registry, the build list of scenes from
// assets/build.json and the saved progress in the data folder.
#pragma once

#include <filesystem>
#include <iosfwd>
#include <memory>

#include "engine/core/App.h"

namespace app {

struct GameOptions {
  std::filesystem::path assets_dir;  // empty: the default assets folder
  std::filesystem::path data_dir;    // empty: keep the saved progress in memory
  uint32_t seed = 1;
  // Each scene of the build list is held to lint's check at start; off only where the same list
  // was checked just before in this process (the bot's games after its first look).
  bool check_scenes = true;
};

std::unique_ptr<eng::App> make_game_app(const GameOptions& options);
// Whether the game may start: a refused build list says why on `err`, in the line `sniper lint`
// prints for it, and the front end exits 1.
bool build_list_accepted(const eng::App& app, std::ostream& err);

}  // namespace app
