// Compares two screenshots pixel by pixel: how many pixels differ, by how much at most, and the
// mean difference per channel. Built and run by bench/frame_compare.sh.
#include <algorithm>
#include <cstdio>
#include <cstdlib>

#define STB_IMAGE_IMPLEMENTATION
#include <stb/stb_image.h>

int main(int argc, char** argv) {
  if (argc != 3) {
    std::fprintf(stderr, "usage: png_diff A.png B.png\n");
    return 2;
  }
  int aw = 0, ah = 0, bw = 0, bh = 0, n = 0;
  // Asking for 3 channels gives RGB whatever the file holds, so the indexing below fits both
  // images and alpha is not compared.
  unsigned char* a = stbi_load(argv[1], &aw, &ah, &n, 3);
  unsigned char* b = stbi_load(argv[2], &bw, &bh, &n, 3);
  if (!a || !b) {
    std::fprintf(stderr, "png_diff: cannot read %s\n", !a ? argv[1] : argv[2]);
    return 2;
  }
  if (aw != bw || ah != bh) {
    std::fprintf(stderr, "png_diff: %s is %dx%d but %s is %dx%d\n", argv[1], aw, ah, argv[2], bw, bh);
    return 2;
  }
  long differing = 0, over8 = 0;
  // Starts inside out, so the first pixel that counts sets all four edges.
  int x0 = aw, y0 = ah, x1 = -1, y1 = -1;  // around the pixels off by more than 8
  int worst = 0;
  double sum = 0;
  const long pixels = static_cast<long>(aw) * ah;
  for (long i = 0; i < pixels; ++i) {
    // The pixel's largest channel difference. For (10, 20, 30) against (12, 20, 18) the
    // differences are 2, 0 and 12: the sum grows by 14, and 12 puts the pixel in both counts.
    int most = 0;
    for (int c = 0; c < 3; ++c) {
      int d = std::abs(a[i * 3 + c] - b[i * 3 + c]);
      sum += d;
      if (d > most) most = d;
    }
    differing += most > 0;
    over8 += most > 8;
    if (most > 8) {
      // Pixels are stored row by row from the top: at width 1280, index 2570 is x 10, y 2.
      int x = static_cast<int>(i % aw), y = static_cast<int>(i / aw);
      x0 = std::min(x0, x), y0 = std::min(y0, y), x1 = std::max(x1, x), y1 = std::max(y1, y);
    }
    if (most > worst) worst = most;
  }
  std::printf("%ld of %ld pixels differ (%.2f %%), %ld by more than 8, at most by %d, mean %.3f", differing,
              pixels, 100.0 * static_cast<double>(differing) / static_cast<double>(pixels), over8, worst,
              sum / (3.0 * static_cast<double>(pixels)));
  if (over8 > 0) std::printf(", those within x %d-%d, y %d-%d from the top", x0, x1, y0, y1);
  std::printf("\n");
  stbi_image_free(a);
  stbi_image_free(b);
  // Differing pixels still exit with 0; 2 means that no comparison was made.
  return 0;
}
