/*
 * Takes the font file from the environment or else from a fontconfig command, and checks either
 * way that it is a regular file.
 */
#include "app/window/FontLocator.h"

#include <cstdio>
#include <cstdlib>

namespace app {

std::optional<std::filesystem::path> find_cjk_font(std::string& why) {
  std::error_code ec;
  // An empty value counts as unset; a wrong one fails rather than falling back to fontconfig.
  if (const char* forced = std::getenv("SNIPER_FONT"); forced && *forced) {
    if (std::filesystem::is_regular_file(forced, ec)) return std::filesystem::path(forced);
    why = std::string("SNIPER_FONT names ") + forced + ", which is not a file";
    return std::nullopt;
  }
  FILE* p = popen("fc-match -f '%{file}' 'sans:lang=zh-cn' 2>/dev/null", "r");
  if (!p) {
    why = "cannot run fc-match (install fontconfig)";
    return std::nullopt;
  }
  std::string file;
  char buf[512];
  while (size_t n = fread(buf, 1, sizeof buf, p)) file.append(buf, n);
  // A missing fc-match shows here, as the shell's non-zero exit status, since popen itself still
  // succeeds.
  int status = pclose(p);
  if (status != 0 || file.empty()) {
    why = "fc-match found no font (install fontconfig and fonts-wqy-microhei)";
    return std::nullopt;
  }
  if (!std::filesystem::is_regular_file(file, ec)) {
    why = "fc-match names " + file + ", which is not a file";
    return std::nullopt;
  }
  return std::filesystem::path(file);
}

}  // namespace app
