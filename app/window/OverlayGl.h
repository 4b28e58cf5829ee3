// Puts the 2D overlay on screen: the batch's triangles in one draw, glyphs sampled from the atlas
// texture, which takes the atlas's new rows before drawing.
#pragma once

#include <GLES3/gl3.h>

#include <string>

#include "app/window/Batch2D.h"
#include "app/window/GlProgram.h"
#include "app/window/GlyphAtlas.h"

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

 private:
  GlProgram flat_, glyphs_;
  GLuint vao_ = 0, vbo_ = 0, texture_ = 0;
  bool texture_filled_ = false;
};

}  // namespace app
