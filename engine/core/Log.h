// A few plain log lines per run; each App has its own log so games side by side stay apart.
#pragma once

#include <functional>
#include <string>
#include <string_view>

namespace eng {

enum class LogLevel { Debug, Info, Warning, Error };

class Log {
 public:
  using Sink = std::function<void(LogLevel, std::string_view)>;

  Log();
  void set_sink(Sink sink) { sink_ = std::move(sink); }
  void set_min_level(LogLevel level) { min_level_ = level; }
  void write(LogLevel level, std::string_view line) const;
  void debug(std::string_view line) const { write(LogLevel::Debug, line); }
  void info(std::string_view line) const { write(LogLevel::Info, line); }
  void warning(std::string_view line) const { write(LogLevel::Warning, line); }
  void error(std::string_view line) const { write(LogLevel::Error, line); }

 private:
  Sink sink_;
  LogLevel min_level_ = LogLevel::Info;
};

}  // namespace eng
