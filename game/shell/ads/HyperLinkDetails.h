// A link of the link details box: its name and what it leads to.
#pragma once

#include <string>

namespace game {

struct HyperLinkDetails {
  std::string hyperlinkName;
  std::string hyperlinkDescription;
};

}  // namespace game
