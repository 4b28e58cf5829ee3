// Finds the system font the game's texts are drawn with: a font with Chinese, through fontconfig.
#pragma once

#include <filesystem>
#include <optional>
#include <string>

namespace app {

// The file fontconfig chooses for sans-serif Chinese (`fc-match 'sans:lang=zh-cn'`), or nothing
// with the reason. `$SNIPER_FONT` names a file to use instead.
std::optional<std::filesystem::path> find_cjk_font(std::string& why);

}  // namespace app
