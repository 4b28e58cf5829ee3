// Analytics kept on the machine: one line per event appended to <data dir>/events.log
// ("2025-03-01T12:00:00 Level_3_Start_v42 level_index=3"), read back by `sniper analytics`.
// Without a data folder the lines stay in memory, as do any the file refused: the latest
// kLinesKept of them, with a count of the older ones dropped.
#pragma once

#include <cstddef>
#include <deque>
#include <filesystem>
#include <string>
#include <string_view>

#include "engine/core/Log.h"
#include "engine/services/Analytics.h"

namespace eng {

class App;

class LocalAnalytics : public Analytics {
 public:
  explicit LocalAnalytics(App& app);
  LocalAnalytics(std::filesystem::path data_dir, Log& log);

  static std::filesystem::path log_file(const std::filesystem::path& data_dir);
  // One log line without its newline. Spaces, '=', '%' and control characters in names are written
  // as %XX so every line splits the same way.
  static std::string format_line(std::string_view timestamp, std::string_view name,
                                 const AnalyticsFields& fields);
  static constexpr const char* kUnnamed = "(unnamed)";
  // The local time as 2025-03-01T12:00:00.
  static std::string local_timestamp();

  void send(std::string name, AnalyticsFields fields) override;
  // The lines not in the file (every one without a data folder, else those the file refused), the
  // latest kLinesKept of them, oldest first.
  const std::deque<std::string>& lines() const { return lines_; }
  static constexpr size_t kLinesKept = 4096;
  // The lines not in the file that the bound pushed out of memory.
  size_t dropped() const { return dropped_; }
  const std::filesystem::path& file() const { return file_; }

 private:
  bool append(const std::string& line);

  Log& log_;
  std::filesystem::path file_;  // empty: memory only
  std::deque<std::string> lines_;
  size_t dropped_ = 0;
  bool failing_ = false;  // the file refused the last line; reported once until it works again
};

}  // namespace eng
