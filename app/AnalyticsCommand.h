// `sniper analytics`: prints the analytics events the game logged on this machine.
#pragma once

#include <filesystem>
#include <iosfwd>

namespace app {

// Prints <data_dir>/events.log line by line. No log yet prints nothing and succeeds; a log that
// cannot be read is one line on `err` and exit code 1.
int print_analytics(const std::filesystem::path& data_dir, std::ostream& out, std::ostream& err);

}  // namespace app
