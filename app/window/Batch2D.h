// Triangles of the 2D overlay in screen pixels (origin bottom left), flat-coloured or sampling the
// glyph atlas, collected in drawing order and drawn in one go.
#pragma once

#include <cstdint>
#include <vector>

#include "engine/core/Math.h"

namespace app {

class Batch2D {
 public:
  struct Vertex {
    float x, y, u, v;
    uint8_t rgba[4];
    float textured;  // 1: the colour's alpha is scaled by the atlas, 0: flat
  };

  // From vertex `first` on, only what lies inside `rect` shows (a scroll view's window).
  struct Clip {
    size_t first = 0;
    bool on = false;
    eng::Rect rect;
  };

  void clear() {
    vertices_.clear();
    clips_.clear();
  }
  const std::vector<Vertex>& vertices() const { return vertices_; }
  // For passes over the finished batch that change colours or drop triangles in place.
  std::vector<Vertex>& edit_vertices() { return vertices_; }
  const std::vector<Clip>& clips() const { return clips_; }
  // What is added from now on is cut to `rect`, or no longer cut.
  void clip_to(eng::Rect rect);
  void no_clip();

  void triangle(eng::Vec2 a, eng::Vec2 b, eng::Vec2 c, eng::Color color);
  // Corners in order around the edge.
  void quad(eng::Vec2 a, eng::Vec2 b, eng::Vec2 c, eng::Vec2 d, eng::Color color);
  // A quad whose colour blends between its corners (given in the same order).
  void gradient_quad(eng::Vec2 a, eng::Vec2 b, eng::Vec2 c, eng::Vec2 d, eng::Color ca, eng::Color cb,
                     eng::Color cc, eng::Color cd);
  void rect(eng::Rect r, eng::Color color);
  void frame(eng::Rect r, float width, eng::Color color);
  void line(eng::Vec2 a, eng::Vec2 b, float width, eng::Color color);
  void circle(eng::Vec2 centre, float radius, eng::Color color, int segments = 40);
  void ring(eng::Vec2 centre, float inner, float outer, eng::Color color, int segments = 64);
  // A pie slice from `start` degrees (counter-clockwise from +x) sweeping `sweep` degrees.
  void sector(eng::Vec2 centre, float radius, float start, float sweep, eng::Color color);
  // Everything around the circle out past `outer` (the window cuts it): the dark surround of a scope.
  void outside_circle(eng::Rect outer, eng::Vec2 centre, float radius, eng::Color color, int segments = 96);
  // A glyph: screen rectangle and its atlas rectangle (u0, v0 at the top-left texel).
  void glyph(eng::Rect r, float u0, float v0, float u1, float v1, eng::Color color);

 private:
  void push(eng::Vec2 p, float u, float v, eng::Color c, float textured);
  void set_clip(bool on, eng::Rect rect);
  std::vector<Vertex> vertices_;
  std::vector<Clip> clips_;
};

}  // namespace app
