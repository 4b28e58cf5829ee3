// Keeps the shared libraries the window's start loads (the GL driver, X's and the sound system's
// client libraries) in memory until the process ends. SDL unloads the GL library when the window
// closes, and with it the driver it pulled in; what the driver never freed would then be a leak
// with no library to name, and the leak check of the window runs could not tell it from one of ours.
#pragma once

#include <string>
#include <vector>

namespace app {

class LibraryPin {
 public:
  // Notes the libraries loaded right now; only those loaded later are pinned.
  LibraryPin();
  // Pins every library loaded since this was made; returns how many.
  int pin_new_libraries();

 private:
  std::vector<std::string> before_;
};

}  // namespace app
