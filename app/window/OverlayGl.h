// Puts the 2D overlay on screen: the batch's triangles in one draw, glyphs sampled from the atlas
// texture, which takes the atlas's new rows before drawing.
#pragma once

#include <GLES3/gl3.h>

#include <string>
#include <vector>

#include "app/window/Batch2D.h"
#include "app/window/GlProgram.h"
#include "app/window/GlyphAtlas.h"
#include "app/window/MipChain.h"

namespace app {

class OverlayGl {
 public:
  OverlayGl() = default;
  ~OverlayGl();
  OverlayGl(const OverlayGl&) = delete;
  OverlayGl& operator=(const OverlayGl&) = delete;

  bool init(std::string& why);
  void upload(GlyphAtlas& atlas);
  void draw(const Batch2D& batch, int screen_w, int screen_h);
  // Draws a dot of each kind the overlay draws (flat opaque, flat see-through, glyph) into the
  // bottom-left pixel, so that the driver makes its code for them before the first frame; that
  // frame clears the pixel again.
  void warm_up(int screen_w, int screen_h);

 private:
  // Gives the glyphs' texture all its levels, their pixels still to come.
  void allocate_texture();

  GlProgram flat_, glyphs_;
  GLuint vao_ = 0, vbo_ = 0, texture_ = 0;
  bool texture_allocated_ = false;
  bool texture_filled_ = false;
  MipChain mips_{GlyphAtlas::kSide};
  std::vector<int> rows_first_, rows_end_;
};

}  // namespace app
