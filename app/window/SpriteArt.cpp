/*
 * Picks a picture from the words in a sprite's name and paints it as flat shapes into a Batch2D.
 * The name is first reduced to a kind, then the kind is drawn into a rectangle, so a caller can
 * also ask for the kind alone. The scope picture has a painter of its own, which works from a
 * centre and radius and reaches out over the whole screen. Positions have y growing upward.
 * Nothing is kept between calls, and shapes added later lie over earlier ones, so the order of the
 * calls inside a picture matters.
 */
#include "app/window/SpriteArt.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <string>

namespace app {

using eng::Color;
using eng::Rect;
using eng::Vec2;

namespace {

// The search is case-sensitive, so `w` must be lower case to match the lowered name.
bool sprite_has(const std::string& s, const char* w) { return s.find(w) != std::string::npos; }

// Multiplies channel by channel, so white leaves `base` as it is and the alpha of `by` fades it.
Color tint(Color base, Color by) { return {base.r * by.r, base.g * by.g, base.b * by.b, base.a * by.a}; }

}  // namespace

// The first match wins and a word counts even inside a longer one, so the order of the tests is
// part of the result. "crosshair" has to come before "cross", or a reticle would turn into an X;
// "fire_ring" is a Ring because "ring" is tested before "fire".
SpriteKind sprite_kind(std::string_view sprite) {
  std::string s(sprite);
  // The cast to unsigned char is needed because std::tolower is undefined for negative values,
  // which a plain char can hold for non-ASCII bytes.
  for (char& c : s) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  if (s.empty()) return SpriteKind::Plain;
  if (sprite_has(s, "scope")) return SpriteKind::Scope;
  if (sprite_has(s, "crosshair") || sprite_has(s, "cross_hair") || sprite_has(s, "reticle"))
    return SpriteKind::Crosshair;
  if (sprite_has(s, "bullet") || sprite_has(s, "ammo")) return SpriteKind::Bullet;
  if (sprite_has(s, "ring")) return SpriteKind::Ring;
  if (sprite_has(s, "circle") || sprite_has(s, "dot") || sprite_has(s, "knob") || sprite_has(s, "round"))
    return SpriteKind::Circle;
  // Directions are looked for only once "arrow" is found. "arrow_right" needs no test of its own,
  // since the default Arrow already points right.
  if (sprite_has(s, "arrow")) {
    if (sprite_has(s, "left")) return SpriteKind::ArrowLeft;
    if (sprite_has(s, "up")) return SpriteKind::ArrowUp;
    if (sprite_has(s, "down")) return SpriteKind::ArrowDown;
    return SpriteKind::Arrow;
  }
  if (sprite_has(s, "headshot") || sprite_has(s, "star") || sprite_has(s, "badge")) return SpriteKind::Star;
  if (sprite_has(s, "marker") || sprite_has(s, "indicator")) return SpriteKind::Marker;
  if (sprite_has(s, "pause")) return SpriteKind::Pause;
  if (sprite_has(s, "fire") || sprite_has(s, "shoot")) return SpriteKind::Fire;
  if (sprite_has(s, "check") || sprite_has(s, "tick")) return SpriteKind::Check;
  if (sprite_has(s, "close") || sprite_has(s, "cross")) return SpriteKind::Cross;
  if (sprite_has(s, "zoom") || sprite_has(s, "magnif")) return SpriteKind::Magnifier;
  if (sprite_has(s, "hand") || sprite_has(s, "finger")) return SpriteKind::Hand;
  return SpriteKind::Plain;
}

// `alpha` scales every part, so the whole view fades together. A radius of one pixel or less draws
// nothing at all, not even the surround.
void draw_scope(Batch2D& b, Vec2 c, float radius, float alpha, Rect screen) {
  if (radius <= 1 || alpha <= 0) return;
  // The surround is the inside of the tube: nothing of the street shows past the lens, whatever
  // the window's shape.
  Color dark(0.02f, 0.02f, 0.02f, alpha);
  b.outside_circle(screen, c, radius, dark);
  // The vignette: the lens darkens toward its rim, as light falls off at the edge of real glass.
  constexpr int kVignetteBands = 14;
  // The bands sit edge to edge from 0.72 of the radius to the rim. With a radius of 100 the first
  // spans 72 to 74 with a shade of about 0.08 and the last 98 to 100 with 0.68; squaring t1 keeps
  // most of the darkening near the rim.
  for (int i = 0; i < kVignetteBands; ++i) {
    float t0 = static_cast<float>(i) / kVignetteBands, t1 = static_cast<float>(i + 1) / kVignetteBands;
    float inner = radius * (0.72f + 0.28f * t0), outer = radius * (0.72f + 0.28f * t1);
    float shade = 0.08f + 0.6f * t1 * t1;
    b.ring(c, inner, outer, Color(0, 0, 0, shade * alpha));
  }
  Color ink(0, 0, 0, 0.9f * alpha);
  // Strokes grow with the lens but have a floor in pixels, so they stay visible in a small one. A
  // radius of 300 gives 6.6 and 1.8 pixels.
  float thick = std::max(2.0f, radius * 0.022f), thin = std::max(1.0f, radius * 0.006f);
  float inner = radius * 0.42f;
  b.line({c.x - radius, c.y}, {c.x - inner, c.y}, thick, ink);
  b.line({c.x + inner, c.y}, {c.x + radius, c.y}, thick, ink);
  // The thick posts stand left, right and below only; above the centre there is just the thin
  // line, which ends at `inner`.
  b.line({c.x, c.y - radius}, {c.x, c.y - inner}, thick, ink);
  b.line({c.x - inner, c.y}, {c.x + inner, c.y}, thin, ink);
  b.line({c.x, c.y - inner}, {c.x, c.y + inner}, thin, ink);
  // Range dots along the strokes.
  for (int i = 1; i <= 4; ++i) {
    // Dots fall on the fifths of the thin arm, leaving out the centre and the start of the post.
    // For a radius of 300, `inner` is 126 and the dots are 25.2 pixels apart.
    float d = inner * static_cast<float>(i) / 5.0f;
    float r = std::max(1.5f, radius * 0.008f);
    b.circle({c.x + d, c.y}, r, ink, 10);
    b.circle({c.x - d, c.y}, r, ink, 10);
    b.circle({c.x, c.y - d}, r, ink, 10);
  }
  // Drawn last so that the red dot lies over the crossing of the thin lines.
  b.circle(c, std::max(1.5f, radius * 0.007f), Color(0.85f, 0.1f, 0.1f, alpha), 12);
}

void draw_sprite(Batch2D& b, SpriteKind kind, Rect r, Color color, Rect screen) {
  Vec2 c{r.x + r.w * 0.5f, r.y + r.h * 0.5f};
  // Kinds built from `half` keep their proportions in the largest centred square. Plain and the
  // triangles stretch to the full rectangle instead.
  float half = 0.5f * std::min(r.w, r.h);
  switch (kind) {
    case SpriteKind::Plain:
      b.rect(r, color);
      return;
    case SpriteKind::Scope:
      // Only the alpha of `color` reaches the scope; its ink and surround have fixed colours.
      draw_scope(b, c, half, color.a, screen);
      return;
    case SpriteKind::Crosshair: {
      float w = std::max(1.5f, half * 0.08f), gap = half * 0.25f;
      b.line({c.x - half, c.y}, {c.x - gap, c.y}, w, color);
      b.line({c.x + gap, c.y}, {c.x + half, c.y}, w, color);
      b.line({c.x, c.y - half}, {c.x, c.y - gap}, w, color);
      b.line({c.x, c.y + gap}, {c.x, c.y + half}, w, color);
      b.circle(c, w, color, 10);
      return;
    }
    case SpriteKind::Bullet: {
      // The height sets the size and the width is capped. In a 60 by 100 rectangle the cartridge
      // is 34 wide: casing 62, lead 18 and a nose of radius 17 add up to 97 of the 100.
      float w = std::min(r.w, r.h * 0.34f);
      float x = c.x - w * 0.5f;
      Rect casing{x, r.y, w, r.h * 0.62f};
      b.rect(casing, tint(Color(0.86f, 0.68f, 0.28f, 1), color));
      b.rect({x, r.y, w, r.h * 0.08f}, tint(Color(0.62f, 0.47f, 0.18f, 1), color));
      float tip_y = r.y + r.h * 0.62f;
      Color lead = tint(Color(0.72f, 0.42f, 0.26f, 1), color);
      b.rect({x, tip_y, w, r.h * 0.18f}, lead);
      // Half a turn counter-clockwise from the right gives the upper half disc that rounds the
      // nose.
      b.sector({c.x, tip_y + r.h * 0.18f}, w * 0.5f, 0, 180, lead);
      return;
    }
    case SpriteKind::Ring:
      b.ring(c, half * 0.78f, half, color);
      return;
    case SpriteKind::Circle:
      b.circle(c, half, color);
      return;
    case SpriteKind::Arrow:
      b.triangle({r.x, r.y}, {r.x + r.w, c.y}, {r.x, r.y + r.h}, color);
      return;
    case SpriteKind::ArrowLeft:
      b.triangle({r.x + r.w, r.y}, {r.x + r.w, r.y + r.h}, {r.x, c.y}, color);
      return;
    case SpriteKind::ArrowUp:
      b.triangle({r.x, r.y}, {r.x + r.w, r.y}, {c.x, r.y + r.h}, color);
      return;
    case SpriteKind::ArrowDown:
      b.triangle({r.x, r.y + r.h}, {c.x, r.y}, {r.x + r.w, r.y + r.h}, color);
      return;
    case SpriteKind::Marker:
      b.triangle({r.x, r.y + r.h}, {c.x, r.y}, {r.x + r.w, r.y + r.h}, color);
      return;
    case SpriteKind::Pause:
      b.rect({c.x - half * 0.55f, c.y - half * 0.6f, half * 0.38f, half * 1.2f}, color);
      b.rect({c.x + half * 0.17f, c.y - half * 0.6f, half * 0.38f, half * 1.2f}, color);
      return;
    case SpriteKind::Fire: {
      b.circle(c, half, color);
      Color ink(0.1f, 0.1f, 0.1f, 0.85f * color.a);
      b.ring(c, half * 0.45f, half * 0.53f, ink);
      float w = std::max(1.5f, half * 0.07f);
      b.line({c.x - half * 0.75f, c.y}, {c.x + half * 0.75f, c.y}, w, ink);
      b.line({c.x, c.y - half * 0.75f}, {c.x, c.y + half * 0.75f}, w, ink);
      return;
    }
    case SpriteKind::Check: {
      float w = std::max(2.0f, half * 0.22f);
      b.line({c.x - half * 0.7f, c.y}, {c.x - half * 0.2f, c.y - half * 0.55f}, w, color);
      b.line({c.x - half * 0.2f, c.y - half * 0.55f}, {c.x + half * 0.75f, c.y + half * 0.6f}, w, color);
      return;
    }
    case SpriteKind::Magnifier: {
      Vec2 lens{c.x - half * 0.18f, c.y + half * 0.18f};
      b.ring(lens, half * 0.42f, half * 0.58f, color, 32);
      // The handle starts 0.4 across and 0.4 down from the lens centre, about 0.57 along the
      // diagonal, which is inside the ring's 0.42 to 0.58, so the two join without a gap.
      b.line({lens.x + half * 0.4f, lens.y - half * 0.4f}, {c.x + half * 0.8f, c.y - half * 0.8f},
             half * 0.22f, color);
      return;
    }
    case SpriteKind::Hand: {
      // A fist with the forefinger pointing up.
      b.circle({c.x, c.y - half * 0.35f}, half * 0.45f, color, 24);
      b.rect({c.x - half * 0.12f, c.y - half * 0.2f, half * 0.24f, half * 0.95f}, color);
      // The radius equals half the finger's width and the centre sits on its top edge, which
      // rounds the tip.
      b.circle({c.x, c.y + half * 0.75f}, half * 0.12f, color, 12);
      return;
    }
    case SpriteKind::Star: {
      // Points alternate between the outer and inner radius every 36 degrees, starting straight
      // up. The triangles fan out from the centre, and the modulo joins the last point to the
      // first.
      Vec2 pts[10];
      for (int i = 0; i < 10; ++i) {
        float a = (90 + 36.0f * static_cast<float>(i)) * eng::kDeg2Rad;
        float rr = i % 2 ? half * 0.42f : half;
        pts[i] = {c.x + rr * std::cos(a), c.y + rr * std::sin(a)};
      }
      for (int i = 0; i < 10; ++i) b.triangle(c, pts[i], pts[(i + 1) % 10], color);
      return;
    }
    case SpriteKind::Cross: {
      float w = std::max(2.0f, half * 0.2f);
      b.line({c.x - half * 0.6f, c.y - half * 0.6f}, {c.x + half * 0.6f, c.y + half * 0.6f}, w, color);
      b.line({c.x - half * 0.6f, c.y + half * 0.6f}, {c.x + half * 0.6f, c.y - half * 0.6f}, w, color);
      return;
    }
  }
}

}  // namespace app
