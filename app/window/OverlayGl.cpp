/*
 * Draws a batch of 2D triangles with two GL programs, one for flat shapes and one for glyphs,
 * which share a vertex layout and a buffer. init() must succeed first, as the other calls use the
 * objects it makes; upload() then brings the atlas texture up to date before draw() samples it.
 * draw() keeps the batch's order, since later triangles blend over earlier ones, and splits it
 * only where the program, the blending or the clip changes. All of it needs the GL context
 * current.
 */
#include "app/window/OverlayGl.h"

#include <algorithm>
#include <cmath>
#include <cstddef>

#include "app/window/ViewCover.h"  // near-opaque layers

namespace app {

namespace {

// Positions come in pixels from the bottom-left corner and are mapped to GL's -1..1: x = 640 on a
// screen 1280 wide gives 0.
constexpr const char* kVs = R"(#version 300 es
layout(location = 0) in vec2 a_pos;
layout(location = 1) in vec2 a_uv;
layout(location = 2) in vec4 a_color;
layout(location = 3) in float a_textured;
uniform vec2 u_screen;
out vec2 v_uv;
out vec4 v_color;
out float v_textured;
void main() {
  v_uv = a_uv;
  v_color = a_color;
  v_textured = a_textured;
  gl_Position = vec4(a_pos / u_screen * 2.0 - 1.0, 0.0, 1.0);
}
)";

// Flat shapes and glyphs are drawn by separate programs: a software renderer would sample the
// atlas for every pixel of a panel otherwise.
constexpr const char* kFlatFs = R"(#version 300 es
precision mediump float;
in vec2 v_uv;
in vec4 v_color;
in float v_textured;
out vec4 o_color;
void main() { o_color = v_color; }
)";

// The atlas holds coverage in its single red channel; it scales the alpha, so the vertex colour
// alone sets the glyph's colour.
constexpr const char* kGlyphFs = R"(#version 300 es
precision mediump float;
in vec2 v_uv;
in vec4 v_color;
in float v_textured;
uniform sampler2D u_atlas;
out vec4 o_color;
void main() { o_color = vec4(v_color.rgb, v_color.a * texture(u_atlas, v_uv).r); }
)";

}  // namespace

// A zero name means init() never got as far as making that object. The context must still be
// current here.
OverlayGl::~OverlayGl() {
  if (vao_) glDeleteVertexArrays(1, &vao_);
  if (vbo_) glDeleteBuffers(1, &vbo_);
  if (texture_) glDeleteTextures(1, &texture_);
}

bool OverlayGl::init(std::string& why) {
  if (!flat_.build(kVs, kFlatFs, why) || !glyphs_.build(kVs, kGlyphFs, why)) return false;
  glGenVertexArrays(1, &vao_);
  glGenBuffers(1, &vbo_);
  glBindVertexArray(vao_);
  // The buffer has to be bound before the attribute pointers are set, because the vertex array
  // records the buffer bound at that moment. draw() later refills the same buffer, so this layout
  // stays valid.
  glBindBuffer(GL_ARRAY_BUFFER, vbo_);
  using V = Batch2D::Vertex;
  glEnableVertexAttribArray(0);
  glVertexAttribPointer(0, 2, GL_FLOAT, GL_FALSE, sizeof(V), reinterpret_cast<void*>(offsetof(V, x)));
  glEnableVertexAttribArray(1);
  glVertexAttribPointer(1, 2, GL_FLOAT, GL_FALSE, sizeof(V), reinterpret_cast<void*>(offsetof(V, u)));
  glEnableVertexAttribArray(2);
  // Normalised: the colour bytes 0..255 reach the shader as 0..1.
  glVertexAttribPointer(2, 4, GL_UNSIGNED_BYTE, GL_TRUE, sizeof(V),
                        reinterpret_cast<void*>(offsetof(V, rgba)));
  glEnableVertexAttribArray(3);
  glVertexAttribPointer(3, 1, GL_FLOAT, GL_FALSE, sizeof(V), reinterpret_cast<void*>(offsetof(V, textured)));
  glBindVertexArray(0);
  glGenTextures(1, &texture_);
  glBindTexture(GL_TEXTURE_2D, texture_);
  // This filter needs every level down to 1 x 1 to be defined; otherwise the texture is incomplete
  // and does not sample properly. allocate_texture() sees to that.
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR_MIPMAP_LINEAR);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
  return true;
}

void OverlayGl::allocate_texture() {
  glBindTexture(GL_TEXTURE_2D, texture_);
  for (int level = 0; level < mips_.levels(); ++level) {
    const int s = mips_.side_of(level);
    glTexImage2D(GL_TEXTURE_2D, level, GL_R8, s, s, 0, GL_RED, GL_UNSIGNED_BYTE, nullptr);
  }
  texture_allocated_ = true;
}

void OverlayGl::upload(GlyphAtlas& atlas) {
  int first = 0, end = 0;
  // Taken before the early return, so that the first upload goes ahead even when the atlas reports
  // no change.
  bool dirty = atlas.take_dirty_rows(first, end);
  if (texture_filled_ && !dirty) return;
  if (!texture_allocated_) allocate_texture();
  glBindTexture(GL_TEXTURE_2D, texture_);
  // Rows are tightly packed. The default alignment of 4 would expect padding after the rows of the
  // 2 x 2 level and read the wrong bytes.
  glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
  // The smaller levels are made here for the changed rows only; the first upload sends every
  // row of every level, as nothing of the texture is defined before it.
  if (!dirty) first = end = 0;
  // Runs even with an empty range, since the loop below reads the row lists and the smaller
  // levels' pixels.
  mips_.update(atlas.pixels().data(), first, end, rows_first_, rows_end_);
  for (int level = 0; level < mips_.levels(); ++level) {
    const int s = mips_.side_of(level);
    const int f = texture_filled_ ? rows_first_[static_cast<size_t>(level)] : 0;
    const int e = texture_filled_ ? rows_end_[static_cast<size_t>(level)] : s;
    if (e <= f) continue;
    const uint8_t* px = level == 0 ? atlas.pixels().data() : mips_.pixels(level).data();
    // The upload spans full rows, so the source pointer skips f rows of s bytes each.
    glTexSubImage2D(GL_TEXTURE_2D, level, 0, f, s, e - f, GL_RED, GL_UNSIGNED_BYTE,
                    px + static_cast<size_t>(f) * static_cast<size_t>(s));
  }
  texture_filled_ = true;
}

void OverlayGl::warm_up(int screen_w, int screen_h) {
  // The glyphs' texture takes its size and levels now, so the glyph program's code is made for
  // the texture it will sample; upload() fills it.
  if (!texture_allocated_) allocate_texture();
  Batch2D dots;
  // Alpha 1, alpha 0.5 and a glyph differ in blending or program, so draw() splits them into three
  // separate runs.
  dots.triangle({0, 0}, {1, 0}, {0, 1}, eng::Color(0, 0, 0, 1));
  dots.triangle({0, 0}, {1, 0}, {0, 1}, eng::Color(0, 0, 0, 0.5f));
  dots.glyph({0, 0, 1, 1}, 0, 0, 0, 0, eng::Color(0, 0, 0, 1));
  draw(dots, screen_w, screen_h);
}

void OverlayGl::draw(const Batch2D& batch, int screen_w, int screen_h) {
  const auto& v = batch.vertices();
  if (v.empty()) return;
  glViewport(0, 0, screen_w, screen_h);
  glDisable(GL_SCISSOR_TEST);
  glDisable(GL_DEPTH_TEST);
  glDisable(GL_CULL_FACE);
  glEnable(GL_BLEND);
  // Alpha has its own factors so that coverage adds up: 0.5 over an opaque pixel leaves 1, where
  // the colour factors would leave 0.75.
  glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
  glActiveTexture(GL_TEXTURE0);
  glBindTexture(GL_TEXTURE_2D, texture_);
  for (const GlProgram* p : {&flat_, &glyphs_}) {
    glUseProgram(p->id());
    glUniform2f(p->uniform("u_screen"), static_cast<float>(screen_w), static_cast<float>(screen_h));
  }
  // Sets a uniform of the program in use, which is the glyph one because the loop above ends with
  // it.
  glUniform1i(glyphs_.uniform("u_atlas"), 0);
  glBindVertexArray(vao_);
  glBindBuffer(GL_ARRAY_BUFFER, vbo_);
  glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(v.size() * sizeof(Batch2D::Vertex)), v.data(),
               GL_STREAM_DRAW);
  // Runs of flat triangles and of glyphs, in drawing order, each cut to its clip rectangle.
  const auto& clips = batch.clips();
  size_t next_clip = 0;
  size_t start = 0;
  // A flat triangle is near-opaque when all its corners are.
  auto opaque = [&](size_t t) {
    // Reads three corners from t, so the vertex count must be a multiple of three. Glyphs never
    // count as opaque, as their alpha also depends on the atlas.
    return v[t].textured < 0.5f && v[t].rgba[3] >= kNearOpaqueAlpha && v[t + 1].rgba[3] >= kNearOpaqueAlpha &&
           v[t + 2].rgba[3] >= kNearOpaqueAlpha;
  };
  while (start < v.size()) {
    // Clips are taken in order of their first vertex; when several start at the same one, the last
    // wins.
    while (next_clip < clips.size() && clips[next_clip].first <= start) {
      const Batch2D::Clip& c = clips[next_clip++];
      if (c.on) {
        glEnable(GL_SCISSOR_TEST);
        glScissor(static_cast<GLint>(std::floor(c.rect.x)), static_cast<GLint>(std::floor(c.rect.y)),
                  static_cast<GLsizei>(std::ceil(c.rect.w)), static_cast<GLsizei>(std::ceil(c.rect.h)));
      } else {
        glDisable(GL_SCISSOR_TEST);
      }
    }
    // A run may not cross into the next clip, as the scissor can change only between draw calls.
    const size_t clip_end = next_clip < clips.size() ? clips[next_clip].first : v.size();
    bool textured = v[start].textured > 0.5f;
    // Two opaque flat triangles followed by four glyph triangles give the runs [0, 6) with
    // blending off and [6, 18) with it on.
    bool solid = opaque(start);
    size_t end = start + 3;
    while (end < clip_end && (v[end].textured > 0.5f) == textured && opaque(end) == solid) end += 3;
    glUseProgram(textured ? glyphs_.id() : flat_.id());
    // Near-opaque shapes overwrite what is beneath, which spares blending every pixel of a large
    // panel.
    if (solid)
      glDisable(GL_BLEND);
    else
      glEnable(GL_BLEND);
    glDrawArrays(GL_TRIANGLES, static_cast<GLint>(start),
                 static_cast<GLsizei>(std::min(end, v.size()) - start));
    start = end;
  }
  // The last clip may still be on and would cut later drawing and clears. Depth test and culling
  // are left off, so a caller that needs them must turn them on again.
  glDisable(GL_SCISSOR_TEST);
  glBindVertexArray(0);
  glDisable(GL_BLEND);
}

}  // namespace app
