// Screenshots as files other tools read: what was written reads back pixel for pixel.
#include <gtest/gtest.h>
#include <stb/stb_image.h>  // its implementation is compiled with the window screenshot tests
#include <unistd.h>

#include <filesystem>
#include <string>
#include <vector>

#include "app/window/PngWriter.h"

namespace {

TEST(PngWriter, APictureReadsBackAsItWasWrittenWithoutItsAlpha) {
  const int w = 37, h = 11;
  std::vector<uint8_t> rgba(static_cast<size_t>(w) * h * 4);
  // Multiplying and shifting scatters the bytes, so swapped channels, shifted rows or a wrong
  // stride would show up as mismatches.
  for (size_t i = 0; i < rgba.size(); ++i) rgba[i] = static_cast<uint8_t>((i * 2654435761u) >> 13);
  // The process id keeps test processes running side by side from overwriting each other's file.
  auto file = std::filesystem::path(::testing::TempDir()) / ("png-" + std::to_string(::getpid()) + ".png");
  std::string why;
  ASSERT_TRUE(app::write_png(file, w, h, rgba, why)) << why;
  int rw = 0, rh = 0, n = 0;
  // The last 0 asks for the channels as stored, so n being 3 proves the alpha was dropped.
  unsigned char* back = stbi_load(file.c_str(), &rw, &rh, &n, 0);
  ASSERT_NE(back, nullptr) << stbi_failure_reason();
  EXPECT_EQ(rw, w);
  EXPECT_EQ(rh, h);
  EXPECT_EQ(n, 3);
  int wrong = 0;
  for (size_t p = 0; p < static_cast<size_t>(w) * h; ++p)
    for (size_t c = 0; c < 3; ++c) wrong += back[p * 3 + c] != rgba[p * 4 + c];
  EXPECT_EQ(wrong, 0);
  stbi_image_free(back);
  std::filesystem::remove(file);
}

TEST(PngWriter, NoPictureOrNoFolderIsRefusedWithTheReason) {
  std::string why;
  EXPECT_FALSE(app::write_png("/tmp/never.png", 0, 4, {}, why));
  EXPECT_EQ(why, "no picture to write");
  // 2 x 2 pixels of 4 bytes need exactly these 16, so the missing folder is the only reason left
  // to refuse.
  std::vector<uint8_t> px(16, 255);
  EXPECT_FALSE(app::write_png("/no/such/folder/shot.png", 2, 2, px, why));
  EXPECT_EQ(why, "cannot write /no/such/folder/shot.png");
}

}  // namespace
