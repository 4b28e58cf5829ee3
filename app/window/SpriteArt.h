// The pictures images name by their sprite, drawn from shapes since the game ships no image files.
// Words in the sprite's name choose the picture (any letter case):
//   "scope"                         the scope view: dark surround, rim and duplex reticle
//   "crosshair", "reticle"          four strokes and a dot
//   "bullet", "ammo"                a cartridge standing up
//   "ring"                          a ring;  "circle", "dot", "knob", "round": a disc
//   "arrow"                         a triangle pointing right ("left", "up", "down" turn it)
//   "marker", "indicator"           a triangle pointing down
//   "pause"                         two bars;  "fire", "shoot": a disc with a reticle
//   "check", "tick"                 a tick;  "close", "cross": an X
//   "zoom", "magnif"                a magnifying glass;  "hand", "finger": a pointing hand
//   "headshot", "star", "badge"     a star
// Any other name, or none, is a plain rectangle in the image's colour.
#pragma once

#include <string_view>

#include "app/window/Batch2D.h"

namespace app {

enum class SpriteKind {
  Plain,
  Scope,
  Crosshair,
  Bullet,
  Ring,
  Circle,
  Arrow,
  ArrowLeft,
  ArrowUp,
  ArrowDown,
  Marker,
  Pause,
  Fire,
  Check,
  Cross,
  Magnifier,
  Hand,
  Star
};

SpriteKind sprite_kind(std::string_view sprite);
// Draws the picture over `r` tinted by `color`; the scope's surround reaches out past `screen`.
void draw_sprite(Batch2D& batch, SpriteKind kind, eng::Rect r, eng::Color color, eng::Rect screen);
// The scope view centred on `centre` with a clear circle of `radius` pixels.
void draw_scope(Batch2D& batch, eng::Vec2 centre, float radius, float alpha, eng::Rect screen);

}  // namespace app
