// Writes a screenshot: RGBA pixels, top row first, as an opaque PNG file (the alpha is left out).
#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

namespace app {

// False with the reason when the file cannot be written.
bool write_png(const std::filesystem::path& file, int width, int height, const std::vector<uint8_t>& rgba,
               std::string& why);

}  // namespace app
