/*
 * Chooses a place for each target mark from the screen size, the scale and the HUD rectangles.
 * place() settles the marks in view first, then treats the arrows as lengths along a border set in
 * from the screen's edge. along_of() turns a direction into such a length and at() turns a length
 * back into a point, so both must walk the border from the same corner and the same way round.
 * Nothing is kept between calls.
 */
#include "app/window/MarkerLayout.h"

#include <algorithm>
#include <cmath>
#include <numeric>
#include <utility>

namespace app {

using eng::Rect;
using eng::Vec2;

namespace {

// Strict comparisons: boxes that merely share an edge do not overlap.
bool boxes_overlap(const Rect& a, const Rect& b) {
  return a.x < b.x + b.w && b.x < a.x + a.w && a.y < b.y + b.h && b.y < a.y + a.h;
}

Rect box_around(Vec2 c, float side) { return {c.x - side * 0.5f, c.y - side * 0.5f, side, side}; }

}  // namespace

// The inset is half an arrow's square plus two units, so an arrow centred on the border keeps its
// whole square on screen: 24 + 2 = 26 pixels at scale 1.
MarkerLayout::MarkerLayout(Vec2 screen, float scale, std::vector<Rect> hud)
    : screen_(screen), scale_(scale), inset_(kArrowBox * 0.5f * scale + 2 * scale), hud_(std::move(hud)) {}

float MarkerLayout::perimeter() const {
  float w = std::max(0.0f, screen_.x - 2 * inset_), h = std::max(0.0f, screen_.y - 2 * inset_);
  return 2 * (w + h);
}

Vec2 MarkerLayout::at(float along) const {
  float w = std::max(0.0f, screen_.x - 2 * inset_), h = std::max(0.0f, screen_.y - 2 * inset_);
  float p = perimeter();
  // A screen smaller than two insets both ways leaves no border; returning the middle also keeps
  // fmod from dividing by zero.
  if (p <= 0) return screen_ * 0.5f;
  along = std::fmod(along, p);
  // fmod keeps its input's sign, so a slide back past the start, say to -4, becomes p - 4, near
  // the foot of the left edge.
  if (along < 0) along += p;
  // Bottom edge left to right, right edge upwards, top edge right to left, left edge downwards.
  if (along < w) return {inset_ + along, inset_};
  along -= w;
  if (along < h) return {inset_ + w, inset_ + along};
  along -= h;
  if (along < w) return {inset_ + w - along, inset_ + h};
  along -= w;
  return {inset_, inset_ + h - along};
}

// Cuts the ray from the centre with the border rectangle. At 1280 x 720 and scale 1, w is 1228 and
// h is 668; angle 0 meets the right edge at (614, 0) from the centre, giving 1228 + 0 + 334 =
// 1562, which at() turns into (1254, 360).
float MarkerLayout::along_of(float angle) const {
  float w = std::max(0.0f, screen_.x - 2 * inset_), h = std::max(0.0f, screen_.y - 2 * inset_);
  float a = angle * eng::kDeg2Rad;
  Vec2 dir{std::cos(a), std::sin(a)};
  Vec2 half{w * 0.5f, h * 0.5f};
  // A ray almost parallel to an edge pair gets a huge distance, leaving the other axis to decide.
  float tx = std::fabs(dir.x) > 1e-6f ? half.x / std::fabs(dir.x) : 1e30f;
  float ty = std::fabs(dir.y) > 1e-6f ? half.y / std::fabs(dir.y) : 1e30f;
  Vec2 p = dir * std::min(tx, ty);  // from the centre
  // Back to the length along the border.
  if (std::fabs(p.y + half.y) < 1e-3f) return p.x + half.x;
  if (std::fabs(p.x - half.x) < 1e-3f) return w + p.y + half.y;
  if (std::fabs(p.y - half.y) < 1e-3f) return w + h + (half.x - p.x);
  return 2 * w + h + (half.y - p.y);
}

bool MarkerLayout::clear_of_hud(Rect box) const {
  return std::none_of(hud_.begin(), hud_.end(), [&](const Rect& r) { return boxes_overlap(box, r); });
}

std::vector<MarkerLayout::Placed> MarkerLayout::place(const std::vector<Marker>& markers) const {
  std::vector<Placed> out(markers.size());
  const float arrow = kArrowBox * scale_, spacing = kArrowSpacing * scale_;
  const float mark_w = kMarkWidth * scale_, mark_h = kMarkHeight * scale_;

  std::vector<size_t> arrows;
  for (size_t i = 0; i < markers.size(); ++i) {
    const Marker& m = markers[i];
    if (!m.on_screen) {
      arrows.push_back(i);
      continue;
    }
    Rect above{m.point.x - mark_w * 0.5f, m.point.y, mark_w, mark_h};
    Rect under{m.point.x - mark_w * 0.5f, m.point.y - mark_h, mark_w, mark_h};
    // The mark moves under the target only if that place is both clear and above the screen's
    // bottom; with both places blocked it stays above.
    bool below = !clear_of_hud(above) && clear_of_hud(under) && under.y >= 0;
    out[i] = {m.point, 0, below, below ? under : above};
  }

  // Arrows in the order of the border, so neighbours are placed next to each other.
  std::vector<std::pair<float, size_t>> order;
  for (size_t i : arrows) order.emplace_back(along_of(markers[i].angle), i);
  // Equal lengths fall back to the marker's index, so the order is the same for the same input.
  std::sort(order.begin(), order.end());
  const float p = perimeter();
  const float step = std::max(1.0f, 4 * scale_);
  std::vector<Vec2> taken;
  for (const auto& [want, i] : order) {
    auto free_at = [&](float along) {
      Vec2 c = at(along);
      if (!clear_of_hud(box_around(c, arrow))) return false;
      // The gap is measured straight across, so arrows on both sides of a corner are kept apart
      // too. Marks in view are not in this list.
      return std::none_of(taken.begin(), taken.end(), [&](Vec2 t) { return (t - c).length() < spacing; });
    };
    // Two arrows both wanting 1562 at scale 1, with no HUD near: the first takes it, the second
    // steps by 4 until 1618, exactly the 56 apart that is allowed. The forward side is tried first
    // at each distance.
    float chosen = want;
    bool found = false;
    // The nearest free place on either side, up to the whole border away.
    for (float d = 0; d <= p * 0.5f && !found; d += step) {
      if (free_at(want + d)) {
        chosen = want + d;
        found = true;
      } else if (d > 0 && free_at(want - d)) {
        chosen = want - d;
        found = true;
      }
    }
    // If the search found nothing, this is still the wanted place, overlap or not, so every marker
    // gets a result.
    Vec2 c = at(chosen);
    taken.push_back(c);
    // The arrow still points at its target from where it ended up.
    out[i] = {c, markers[i].angle, false, box_around(c, arrow)};
  }
  return out;
}

}  // namespace app
