// How an App is made: where its content and saved progress live, its seed and its classes.
#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>

namespace eng {

class ClassRegistry;

struct AppOptions {
  std::filesystem::path assets_dir = "assets";
  // Where the saved progress lives; empty keeps it in memory only.
  std::filesystem::path data_dir;
  uint32_t seed = 1;
  std::shared_ptr<const ClassRegistry> classes;
  // Reads the build list from assets/build.json when present.
  bool load_build_list = true;
  // Holds each scene file of the list to lint's check at start too (the list is refused when one
  // does not load). Off only where the same list was checked just before in this process.
  bool check_build_list_scenes = true;
};

}  // namespace eng
