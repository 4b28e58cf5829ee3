// A fresh folder per test, removed afterwards.
#pragma once

#include <gtest/gtest.h>
#include <stdlib.h>

#include <filesystem>
#include <string>

namespace eng::testing_support {

// Owns its folder from construction to destruction, so copying is ruled out: two owners would both
// delete it.
class TempFolder {
 public:
  explicit TempFolder(const char* prefix) {
    std::string pattern =
        (std::filesystem::path(testing::TempDir()) / (std::string(prefix) + "-XXXXXX")).string();
    // mkdtemp writes the chosen name over the X characters, so path_ is taken from pattern
    // afterwards.
    if (mkdtemp(pattern.data()) == nullptr) ADD_FAILURE() << "mkdtemp failed for " << pattern;
    path_ = pattern;
  }
  ~TempFolder() {
    // The error code keeps a failed removal from throwing out of the destructor.
    std::error_code ec;
    std::filesystem::remove_all(path_, ec);
  }
  TempFolder(const TempFolder&) = delete;
  TempFolder& operator=(const TempFolder&) = delete;
  const std::filesystem::path& path() const { return path_; }
  std::filesystem::path operator/(const char* name) const { return path_ / name; }

 private:
  std::filesystem::path path_;
};

}  // namespace eng::testing_support
