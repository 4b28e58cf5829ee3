// The `sniper` command line: parses arguments strictly and runs the chosen command.
#pragma once

#include <iosfwd>
#include <string>
#include <vector>

namespace app {

// Runs `sniper` with the given arguments (without the program name); returns the exit code.
int run_cli(const std::vector<std::string>& args, std::ostream& out, std::ostream& err);

}  // namespace app
