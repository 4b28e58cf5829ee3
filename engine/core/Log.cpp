/*
 * Drops lines below a minimum level and hands the rest to a replaceable sink, which by default
 * prints to stderr.
 */
#include "engine/core/Log.h"

#include <cstdio>

namespace eng {

Log::Log() {
  sink_ = [](LogLevel level, std::string_view line) {
    const char* prefix = level == LogLevel::Error ? "error: " : level == LogLevel::Warning ? "warning: " : "";
    // A string_view need not end in NUL, hence the explicit length.
    std::fprintf(stderr, "%s%.*s\n", prefix, static_cast<int>(line.size()), line.data());
  };
}

void Log::write(LogLevel level, std::string_view line) const {
  if (level < min_level_ || !sink_) return;
  sink_(level, line);
}

}  // namespace eng
