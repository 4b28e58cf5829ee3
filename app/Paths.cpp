/*
 * Works out the data and assets folders from the environment and the executable's location.
 */
#include "app/Paths.h"

#include <cstdlib>
#include <system_error>

namespace app {

std::filesystem::path default_data_dir() {
  const char* xdg = std::getenv("XDG_DATA_HOME");
  // A relative XDG_DATA_HOME is passed over and HOME is tried.
  if (xdg && *xdg && std::filesystem::path(xdg).is_absolute()) return std::filesystem::path(xdg) / "sniper";
  const char* home = std::getenv("HOME");
  if (home && *home) return std::filesystem::path(home) / ".local" / "share" / "sniper";
  return {};
}

std::filesystem::path default_assets_dir() {
  std::error_code ec;
  if (const char* env = std::getenv("SNIPER_ASSETS"); env && *env) return env;
  std::filesystem::path exe = std::filesystem::read_symlink("/proc/self/exe", ec);
  if (!ec) {
    // From /opt/sniper/bin/app this tries /opt/sniper/bin, /opt/sniper and /opt, and stops before
    // the root.
    for (auto dir = exe.parent_path(); !dir.empty() && dir != dir.root_path(); dir = dir.parent_path()) {
      if (std::filesystem::is_regular_file(dir / "assets" / "build.json", ec)) return dir / "assets";
    }
  }
  return SNIPER_SOURCE_ASSETS;
}

}  // namespace app
