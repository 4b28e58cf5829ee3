/*
 * Writes each analytics event as one text line, appended to a log file under the data directory.
 * send formats the line and tries the file first; with no data directory, or when the append
 * fails, the line goes to a bounded list in memory instead. The file is opened and closed for
 * every event, so a later event can succeed again after a failure.
 */
#include "engine/services/LocalAnalytics.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <ctime>
#include <filesystem>

#include "engine/core/App.h"
#include "engine/core/AppOptions.h"
#include "engine/services/Platform.h"  // percent-encoding

namespace eng {

LocalAnalytics::LocalAnalytics(App& app) : LocalAnalytics(app.options().data_dir, app.log()) {}

LocalAnalytics::LocalAnalytics(std::filesystem::path data_dir, Log& log) : log_(log) {
  if (!data_dir.empty()) file_ = log_file(data_dir);
}

std::filesystem::path LocalAnalytics::log_file(const std::filesystem::path& data_dir) {
  return data_dir / "events.log";
}

std::string LocalAnalytics::format_line(std::string_view timestamp, std::string_view name,
                                        const AnalyticsFields& fields) {
  // Everything but whitespace, '=', '%' and controls stays as it is (the names are UTF-8 text).
  auto escape = [](std::string_view text) {
    std::string out;
    for (char ch : text) {
      auto b = static_cast<unsigned char>(ch);
      // Spaces separate fields and '=' splits key from value, so both are escaped inside names, as
      // is '%', which marks an escape. In "level up" only the space changes.
      bool plain = b >= 0x80 || (b > 0x20 && b < 0x7F && ch != '=' && ch != '%');
      out += plain ? std::string(1, ch) : Platform::percent_encode(std::string_view(&ch, 1));
    }
    return out;
  };
  std::string line(timestamp);
  line += ' ';
  line += name.empty() ? std::string(kUnnamed) : escape(name);
  for (const auto& [key, value] : fields) {
    line += ' ';
    line += escape(key);
    line += '=';
    line += std::to_string(value);
  }
  return line;
}

std::string LocalAnalytics::local_timestamp() {
  std::time_t now = std::time(nullptr);
  std::tm local{};
  // localtime_r fills this local struct, where localtime would use a buffer shared by the whole
  // process.
  localtime_r(&now, &local);
  char buf[32];
  std::strftime(buf, sizeof buf, "%Y-%m-%dT%H:%M:%S", &local);
  return buf;
}

void LocalAnalytics::send(std::string name, AnalyticsFields fields) {
  if (name.empty()) log_.warning(std::string("analytics: an event without a name is logged as ") + kUnnamed);
  std::string line = format_line(local_timestamp(), name, fields);
  if (!file_.empty() && append(line)) return;
  // Dropping the oldest line first keeps the list within kLinesKept; dropped_ counts what was lost
  // that way.
  if (lines_.size() >= kLinesKept) {
    lines_.pop_front();
    ++dropped_;
  }
  lines_.push_back(std::move(line));
}

bool LocalAnalytics::append(const std::string& line) {
  std::error_code ec;
  // The error code is not checked here: if the directory is missing, the open below fails and
  // reports it.
  std::filesystem::create_directories(file_.parent_path(), ec);
  std::FILE* f = std::fopen(file_.c_str(), "a");
  bool ok = f != nullptr;
  // Saved at once, since later calls may overwrite errno; it is used only when the open failed.
  int err = errno;
  if (f) {
    std::string out = line + "\n";
    ok = std::fwrite(out.data(), 1, out.size(), f) == out.size();
    if (!ok) err = errno;
    // Buffered data may reach the disk only on closing, so a full disk can show up first here. An
    // earlier write error is kept as the reason.
    if (std::fclose(f) != 0 && ok) {
      ok = false;
      err = errno;
    }
  }
  // Logged only on the change from working to failing, so a lasting fault gives one line and not
  // one per event; a success arms it again.
  if (!ok && !failing_) {
    log_.error(file_.string() + ": cannot append the analytics event (" + std::strerror(err) +
               "); the latest " + std::to_string(kLinesKept) +
               " events are kept in memory until it works again");
  }
  failing_ = !ok;
  return ok;
}

}  // namespace eng
