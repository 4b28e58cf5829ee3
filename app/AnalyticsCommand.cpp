/*
 * Copies the event log to `out` in chunks of up to 4096 bytes and joins them back into lines, so
 * one line may span several reads.
 */
#include "app/AnalyticsCommand.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <ostream>
#include <string>

#include "engine/services/LocalAnalytics.h"

namespace app {

int print_analytics(const std::filesystem::path& data_dir, std::ostream& out, std::ostream& err) {
  namespace fs = std::filesystem;
  const fs::path file = eng::LocalAnalytics::log_file(data_dir);
  std::error_code ec;
  fs::file_status st = fs::status(file, ec);
  // Tested before `ec`, because a missing file may set `ec` too, and having no log yet counts as
  // success.
  if (st.type() == fs::file_type::not_found) return 0;
  auto fail = [&](const std::string& why) {
    err << "sniper analytics: cannot read " << file.string() << ": " << why << "\n";
    return 1;
  };
  if (ec) return fail(ec.message());
  if (st.type() == fs::file_type::directory) return fail("it is a folder");
  std::FILE* f = std::fopen(file.c_str(), "rb");
  if (!f) return fail(std::strerror(errno));
  std::string line;
  char buf[4096];
  size_t n = 0;
  while ((n = std::fread(buf, 1, sizeof buf, f)) > 0) {
    for (size_t i = 0; i < n; ++i) {
      if (buf[i] == '\n') {
        out << line << '\n';
        line.clear();
      } else {
        line += buf[i];
      }
    }
  }
  bool bad = std::ferror(f) != 0;
  // Kept before fclose, which may change errno and so lose the reason the read failed.
  int read_errno = errno;
  std::fclose(f);
  // Complete lines read before the failure have already been printed by now.
  if (bad) return fail(std::strerror(read_errno));
  // A last line cut short by a crash is still an event.
  if (!line.empty()) out << line << '\n';
  return 0;
}

}  // namespace app
