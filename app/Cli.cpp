#include "app/Cli.h"

#include <ostream>

namespace app {

int run_cli(const std::vector<std::string>& args, std::ostream& out, std::ostream& err) {
  if (!args.empty() && args[0] == "--version") {
    out << "sniper " << SNIPER_VERSION << "\n";
    return 0;
  }
  err << "usage: sniper [--data-dir DIR] [--version] [--help] [prefs ...|lint [PATH...]]\n";
  return 2;
}

}  // namespace app
