#include "app/window/PngWriter.h"

#include <zlib.h>

#include <array>
#include <cstdio>
#include <memory>

namespace app {

namespace {

void put_u32(std::vector<uint8_t>& out, uint32_t v) {
  for (int shift = 24; shift >= 0; shift -= 8) out.push_back(static_cast<uint8_t>(v >> shift));
}

// One chunk: length, type, data, and the CRC of type and data.
void put_chunk(std::vector<uint8_t>& out, const char (&type)[5], const uint8_t* data, size_t size) {
  put_u32(out, static_cast<uint32_t>(size));
  size_t start = out.size();
  out.insert(out.end(), type, type + 4);
  out.insert(out.end(), data, data + size);
  uLong crc = crc32(0L, out.data() + start, static_cast<uInt>(out.size() - start));
  put_u32(out, static_cast<uint32_t>(crc));
}

}  // namespace

bool write_png(const std::filesystem::path& file, int width, int height, const std::vector<uint8_t>& rgba,
               std::string& why) {
  if (width <= 0 || height <= 0 ||
      rgba.size() < static_cast<size_t>(width) * static_cast<size_t>(height) * 4) {
    why = "no picture to write";
    return false;
  }
  // A screenshot is opaque: RGB rows, each with the "sub" filter (a pixel minus the one on its
  // left), which flat-shaded pictures compress well under, at zlib's fastest level. A screenshot
  // is written once and read by tests and people: speed beats the last bytes of size.
  const size_t w = static_cast<size_t>(width), h = static_cast<size_t>(height);
  const size_t stride = w * 3 + 1;
  std::vector<uint8_t> rows(stride * h);
  for (size_t y = 0; y < h; ++y) {
    uint8_t* out = &rows[y * stride];
    const uint8_t* in = &rgba[y * w * 4];
    out[0] = 1;
    for (size_t x = 0; x < w; ++x)
      for (size_t c = 0; c < 3; ++c)
        out[1 + x * 3 + c] = static_cast<uint8_t>(in[x * 4 + c] - (x > 0 ? in[(x - 1) * 4 + c] : 0));
  }
  uLongf packed_size = compressBound(static_cast<uLong>(rows.size()));
  std::vector<uint8_t> packed(packed_size);
  if (compress2(packed.data(), &packed_size, rows.data(), static_cast<uLong>(rows.size()), Z_BEST_SPEED) !=
      Z_OK) {
    why = "cannot compress the picture for " + file.string();
    return false;
  }
  std::vector<uint8_t> png = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};
  png.reserve(packed_size + 64);
  std::array<uint8_t, 13> header{};
  for (int i = 0; i < 4; ++i) {
    header[static_cast<size_t>(i)] = static_cast<uint8_t>(static_cast<uint32_t>(width) >> (24 - 8 * i));
    header[static_cast<size_t>(4 + i)] = static_cast<uint8_t>(static_cast<uint32_t>(height) >> (24 - 8 * i));
  }
  header[8] = 8;  // bits per channel
  header[9] = 2;  // RGB
  put_chunk(png, "IHDR", header.data(), header.size());
  put_chunk(png, "IDAT", packed.data(), packed_size);
  put_chunk(png, "IEND", nullptr, 0);
  std::unique_ptr<FILE, int (*)(FILE*)> f(std::fopen(file.c_str(), "wb"), &std::fclose);
  if (!f || std::fwrite(png.data(), 1, png.size(), f.get()) != png.size() || std::fflush(f.get()) != 0) {
    why = "cannot write " + file.string();
    return false;
  }
  return true;
}

}  // namespace app
