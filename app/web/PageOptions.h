// What the page's address asks of the game: `?mission=N` opens mission N (numbered from 0, as
// `sniper --mission N`), `?scene=NAME` a scene of the build list by name (percent-encoded), nothing
// the first scene; `bench=1` times frames for the benchmark. Unknown or malformed parameters are refused with
// one line naming them.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace app {

struct PageOptions {
  int mission = -1;
  std::string scene;
  // `?bench=1`: every frame waits for its drawing to finish, so frame times include the GPU's work.
  bool bench = false;
};

// `query` is the address's search part, with or without its leading '?'.
std::optional<PageOptions> parse_page_query(std::string_view query, std::string& why);
// %XX and '+' decoded; nothing when an escape is not two hex digits.
std::optional<std::string> percent_decode(std::string_view text);

}  // namespace app
