/*
 * Turns flat shapes and glyphs into triangles, each corner passing through push onto the end of
 * one vertex list, so drawing order is call order. Richer shapes are built from simpler ones:
 * frame from rect, rect from quad, quad from triangle. Clipping touches no vertices; it records at
 * which vertex index a new state begins, so it must be set before the shapes it should cut.
 */
#include "app/window/Batch2D.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace app {

using eng::Color;
using eng::Rect;
using eng::Vec2;

namespace {

// Clamping first keeps the cast in range, and rounding makes 0.5 become 128 instead of 127.
uint8_t byte(float v) { return static_cast<uint8_t>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255.0f)); }

Vec2 on_circle(Vec2 c, float r, float radians) {
  return {c.x + r * std::cos(radians), c.y + r * std::sin(radians)};
}

}  // namespace

void Batch2D::push(Vec2 p, float u, float v, Color c, float textured) {
  vertices_.push_back({p.x, p.y, u, v, {byte(c.r), byte(c.g), byte(c.b), byte(c.a)}, textured});
}

void Batch2D::set_clip(bool on, Rect rect) {
  bool now_on = !clips_.empty() && clips_.back().on;
  // Setting the state already in force adds no entry; the rect counts only while clipping is on.
  if (on == now_on && (!on || clips_.back().rect == rect)) return;
  // An entry that no vertex has used yet is replaced, so no two entries start at the same vertex.
  if (!clips_.empty() && clips_.back().first == vertices_.size()) clips_.pop_back();
  clips_.push_back({vertices_.size(), on, rect});
}

void Batch2D::clip_to(Rect rect) { set_clip(true, rect); }

void Batch2D::no_clip() { set_clip(false, {}); }

void Batch2D::triangle(Vec2 a, Vec2 b, Vec2 c, Color color) {
  if (color.a <= 0) return;
  push(a, 0, 0, color, 0);
  push(b, 0, 0, color, 0);
  push(c, 0, 0, color, 0);
}

// Splits along the a-c diagonal, which is why the corners must run in order round a convex
// outline.
void Batch2D::quad(Vec2 a, Vec2 b, Vec2 c, Vec2 d, Color color) {
  triangle(a, b, c, color);
  triangle(a, c, d, color);
}

void Batch2D::gradient_quad(Vec2 a, Vec2 b, Vec2 c, Vec2 d, Color ca, Color cb, Color cc, Color cd) {
  // One visible corner is enough to draw, since a fade to nothing has transparent corners.
  if (ca.a <= 0 && cb.a <= 0 && cc.a <= 0 && cd.a <= 0) return;
  for (auto [p, col] : {std::pair{a, ca}, {b, cb}, {c, cc}, {a, ca}, {c, cc}, {d, cd}}) push(p, 0, 0, col, 0);
}

void Batch2D::rect(Rect r, Color color) {
  if (r.w <= 0 || r.h <= 0) return;
  quad({r.x, r.y}, {r.x + r.w, r.y}, {r.x + r.w, r.y + r.h}, {r.x, r.y + r.h}, color);
}

void Batch2D::frame(Rect r, float w, Color color) {
  rect({r.x, r.y, r.w, w}, color);
  rect({r.x, r.y + r.h - w, r.w, w}, color);
  // The sides stop short of the top and bottom strips, so a translucent colour is not laid twice
  // at the corners: height 10 with w 2 leaves sides of 6.
  rect({r.x, r.y + w, w, r.h - 2 * w}, color);
  rect({r.x + r.w - w, r.y + w, w, r.h - 2 * w}, color);
}

void Batch2D::line(Vec2 a, Vec2 b, float width, Color color) {
  Vec2 d = b - a;
  float len = d.length();
  // Coinciding ends give no direction, and the division below would be by zero.
  if (len <= 0) return;
  // A perpendicular of half the width: for d (3, 4) and width 2 it is (-0.8, 0.6), of length 1.
  Vec2 n = Vec2{-d.y, d.x} * (0.5f * width / len);
  quad(a - n, b - n, b + n, a + n, color);
}

void Batch2D::circle(Vec2 c, float r, Color color, int segments) {
  if (r <= 0) return;
  for (int i = 0; i < segments; ++i) {
    float a0 = 2 * eng::kPi * static_cast<float>(i) / static_cast<float>(segments);
    // The same formula gives the next slice's a0, so neighbouring slices share their edge exactly.
    float a1 = 2 * eng::kPi * static_cast<float>(i + 1) / static_cast<float>(segments);
    triangle(c, on_circle(c, r, a0), on_circle(c, r, a1), color);
  }
}

void Batch2D::ring(Vec2 c, float inner, float outer, Color color, int segments) {
  if (outer <= inner) return;
  for (int i = 0; i < segments; ++i) {
    float a0 = 2 * eng::kPi * static_cast<float>(i) / static_cast<float>(segments);
    float a1 = 2 * eng::kPi * static_cast<float>(i + 1) / static_cast<float>(segments);
    quad(on_circle(c, inner, a0), on_circle(c, outer, a0), on_circle(c, outer, a1), on_circle(c, inner, a1),
         color);
  }
}

void Batch2D::sector(Vec2 c, float r, float start, float sweep, Color color) {
  if (r <= 0 || sweep == 0) return;
  // One slice per 6 degrees, at least two: a sweep of 90 gives 15. A negative sweep runs
  // clockwise.
  int segments = std::max(2, static_cast<int>(std::ceil(std::fabs(sweep) / 6.0f)));
  for (int i = 0; i < segments; ++i) {
    float a0 = (start + sweep * static_cast<float>(i) / static_cast<float>(segments)) * eng::kDeg2Rad;
    float a1 = (start + sweep * static_cast<float>(i + 1) / static_cast<float>(segments)) * eng::kDeg2Rad;
    triangle(c, on_circle(c, r, a0), on_circle(c, r, a1), color);
  }
}

void Batch2D::outside_circle(Rect outer, Vec2 c, float r, Color color, int segments) {
  // Each slice of the circle's edge reaches far past the box; the window cuts it off.
  float reach = 2 * (outer.w + outer.h + std::fabs(c.x - outer.x) + std::fabs(c.y - outer.y));
  for (int i = 0; i < segments; ++i) {
    float a0 = 2 * eng::kPi * static_cast<float>(i) / static_cast<float>(segments);
    float a1 = 2 * eng::kPi * static_cast<float>(i + 1) / static_cast<float>(segments);
    Vec2 i0 = on_circle(c, r, a0), i1 = on_circle(c, r, a1);
    Vec2 o0 = on_circle(c, reach, a0), o1 = on_circle(c, reach, a1);
    quad(i0, o0, o1, i1, color);
  }
}

void Batch2D::glyph(Rect r, float u0, float v0, float u1, float v1, Color color) {
  if (color.a <= 0) return;
  Vec2 bl{r.x, r.y}, br{r.x + r.w, r.y}, tr{r.x + r.w, r.y + r.h}, tl{r.x, r.y + r.h};
  // The lower corners take v1 because v0 belongs to the glyph's top while screen y grows upward.
  push(bl, u0, v1, color, 1);
  push(br, u1, v1, color, 1);
  push(tr, u1, v0, color, 1);
  push(bl, u0, v1, color, 1);
  push(tr, u1, v0, color, 1);
  push(tl, u0, v0, color, 1);
}

}  // namespace app
