// Where the game keeps its saved progress and finds its assets.
#pragma once

#include <filesystem>
#include <optional>
#include <string>

namespace app {

// `$XDG_DATA_HOME/sniper`, else `~/.local/share/sniper`; empty when neither can be told.
std::filesystem::path default_data_dir();
// The assets folder: `$SNIPER_ASSETS`, else next to the executable, else the source tree's.
std::filesystem::path default_assets_dir();

}  // namespace app
