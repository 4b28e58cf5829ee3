#include "app/window/PngWriter.h"

#define STB_IMAGE_WRITE_IMPLEMENTATION
#include <stb/stb_image_write.h>

namespace app {

bool write_png(const std::filesystem::path& file, int width, int height, const std::vector<uint8_t>& rgba,
               std::string& why) {
  if (width <= 0 || height <= 0 ||
      rgba.size() < static_cast<size_t>(width) * static_cast<size_t>(height) * 4) {
    why = "no picture to write";
    return false;
  }
  // The fastest level: a screenshot is written once and read by tests, so speed beats size.
  stbi_write_png_compression_level = 1;
  if (!stbi_write_png(file.c_str(), width, height, 4, rgba.data(), width * 4)) {
    why = "cannot write " + file.string();
    return false;
  }
  return true;
}

}  // namespace app
