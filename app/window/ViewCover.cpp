/*
 * Works out how much of the 3D view can show beneath a finished 2D batch. It walks the triangles
 * from the topmost down, takes out plain rectangles that cover the whole screen, and gathers their
 * colours into one veil. Triangles below such a rectangle have the veil mixed into their own
 * colours. The batch is edited in place, so this belongs after everything has been added to it.
 * The lens square that can narrow the open area is looked up separately from the widget list.
 */
#include "app/window/ViewCover.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "app/window/SpriteArt.h"
#include "engine/core/App.h"
#include "engine/ui/Image.h"
#include "engine/ui/UiSystem.h"

namespace app {

using eng::Color;
using eng::Rect;
using eng::Vec2;

namespace {

// The last clip starting at or before the vertex decides, which relies on the clips being in
// rising order of `first`. With off at 0 and on at 12, vertex 18 is clipped.
bool clip_on_at(const Batch2D& batch, size_t vertex) {
  bool on = false;
  for (const Batch2D::Clip& c : batch.clips()) {
    if (c.first > vertex) break;
    on = c.on;
  }
  return on;
}

Rect intersect(Rect a, Rect b) {
  float x0 = std::max(a.x, b.x), y0 = std::max(a.y, b.y);
  float x1 = std::min(a.x + a.w, b.x + b.w), y1 = std::min(a.y + a.h, b.y + b.h);
  // Rectangles that do not meet give a size of zero, never a negative one.
  return {x0, y0, std::max(0.0f, x1 - x0), std::max(0.0f, y1 - y0)};
}

}  // namespace

bool covers_screen(const Batch2D& batch, size_t first, Vec2 screen) {
  const std::vector<Batch2D::Vertex>& v = batch.vertices();
  if (first + 6 > v.size()) return false;
  const Batch2D::Vertex* q = &v[first];
  float x0 = q[0].x, x1 = q[0].x, y0 = q[0].y, y1 = q[0].y;
  for (int i = 0; i < 6; ++i) {
    if (q[i].textured > 0.5f || !std::equal(q[i].rgba, q[i].rgba + 4, q[0].rgba)) return false;
    x0 = std::min(x0, q[i].x), x1 = std::max(x1, q[i].x);
    y0 = std::min(y0, q[i].y), y1 = std::max(y1, q[i].y);
  }
  if (x0 > 0 || y0 > 0 || x1 < screen.x || y1 < screen.y) return false;
  // Two triangles a b c and a c d of the rectangle's corners, a and c across from each other.
  auto corner = [&](const Batch2D::Vertex& p) {
    // Exact comparison works here because the bounds are copies of these same coordinates.
    return (p.x == x0 || p.x == x1) && (p.y == y0 || p.y == y1);
  };
  for (int i = 0; i < 6; ++i)
    if (!corner(q[i])) return false;
  auto same = [](const Batch2D::Vertex& a, const Batch2D::Vertex& b) { return a.x == b.x && a.y == b.y; };
  // The bounds alone do not prove coverage, since two triangles could lie on the same half.
  // Sharing the diagonal, with the other two corners opposite each other, does.
  return same(q[0], q[3]) && same(q[2], q[4]) && q[0].x != q[2].x && q[0].y != q[2].y && q[1].x != q[5].x &&
         q[1].y != q[5].y && !same(q[1], q[0]) && !same(q[1], q[2]);
}

ViewCover fold_view_cover(Batch2D& batch, Vec2 screen, std::optional<Rect> lens) {
  ViewCover cover;
  cover.open = {0, 0, screen.x, screen.y};
  std::vector<Batch2D::Vertex>& v = batch.edit_vertices();
  // Walking down from the top, `veil` is what the layers found so far do to whatever lies under
  // them: (c, a) under (p, A) gives (c * a * (1 - A) + p, 1 - (1 - a) * (1 - A)).
  Color& veil = cover.veil;
  // Alpha is left alone, so ordinary blending gives the same picture as the veil on top. Under
  // black at 0.5, a channel of 200 becomes 100.
  auto lay_veil = [&](uint8_t* rgba) {
    for (int k = 0; k < 3; ++k)
      rgba[k] =
          static_cast<uint8_t>(std::lround(std::clamp(rgba[k] * (1 - veil.a) + 255.0f * (k == 0   ? veil.r
                                                                                         : k == 1 ? veil.g
                                                                                                  : veil.b),
                                                      0.0f, 255.0f)));
  };
  size_t i = v.size() - v.size() % 3;
  while (i >= 3) {
    if (i >= 6 && v[i - 6].rgba[3] > 0 && covers_screen(batch, i - 6, screen) && !clip_on_at(batch, i - 6)) {
      i -= 6;
      float a = v[i].rgba[3] / 255.0f;
      // The veil's colour is already multiplied by its alpha. White at 0.5 under black at 0.5
      // gives 0.25 in each channel and an alpha of 0.75.
      veil = {v[i].rgba[0] / 255.0f * a * (1 - veil.a) + veil.r,
              v[i].rgba[1] / 255.0f * a * (1 - veil.a) + veil.g,
              v[i].rgba[2] / 255.0f * a * (1 - veil.a) + veil.b, 1 - (1 - a) * (1 - veil.a)};
      // Shrinking the rectangle to a point hides it while keeping the vertex count, so the clips'
      // vertex indices stay right.
      for (size_t k = i; k < i + 6; ++k) v[k].x = v[k].y = 0;
      ++cover.folded;
      continue;
    }
    i -= 3;
    if (veil.a > 0)
      for (size_t k = i; k < i + 3; ++k) lay_veil(v[k].rgba);
  }
  if (std::lround(veil.a * 255.0f) >= kNearOpaqueAlpha) {
    cover.open = {};
  } else if (lens) {
    cover.open = intersect(cover.open, *lens);
  }
  return cover;
}

std::optional<Rect> scope_lens(eng::App& app, Vec2 screen) {
  eng::UiSystem* ui = app.find_system<eng::UiSystem>();
  if (!ui) return std::nullopt;
  for (const eng::UiSystem::Item& item : ui->draw_list(screen)) {
    auto* img = dynamic_cast<const eng::Image*>(item.widget);
    // A scope that is see-through does not count, because the view would still show through its
    // surround.
    if (!img || item.clipped || sprite_kind(img->sprite) != SpriteKind::Scope || img->color.a < 0.999f)
      continue;
    Rect r = item.rect;
    float half = 0.5f * std::min(r.w, r.h);
    // The square around the clear circle that draw_sprite gives the scope: a 1280 by 720 picture
    // yields a side of 720 starting at x 280.
    return Rect{r.x + r.w * 0.5f - half, r.y + r.h * 0.5f - half, 2 * half, 2 * half};
  }
  return std::nullopt;
}

}  // namespace app
