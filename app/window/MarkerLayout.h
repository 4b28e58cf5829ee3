// Where the target markers go on screen. A marker over a target in view sits just above the
// target's point, or just below it when the HUD has a widget there. A target out of view gets an
// arrow on the screen's border, on the ray from the centre toward it; arrows keep clear of the HUD's
// rectangles (the objective line, the counters, the zoom slider, the fire control) and of each
// other, sliding along the border to the nearest free place, so several targets in one direction
// spread out instead of piling up in one spot.
#pragma once

#include <vector>

#include "engine/core/Math.h"

namespace app {

class MarkerLayout {
 public:
  struct Marker {
    bool on_screen = false;
    eng::Vec2 point;  // on screen: the target's pixel (origin bottom-left); off screen: ignored
    float angle = 0;  // off screen: direction toward the target, degrees counter-clockwise from +x
  };
  struct Placed {
    eng::Vec2 position;  // on screen: the target's pixel; off screen: the arrow's centre
    float angle = 0;     // the arrow's direction (off screen)
    bool below = false;  // on screen: the mark hangs under the target instead of over it
    eng::Rect box;       // the space the marker takes
  };

  // `scale`: pixels per unit of the 1280 x 720 reference screen; `hud`: rectangles to keep clear of.
  MarkerLayout(eng::Vec2 screen, float scale, std::vector<eng::Rect> hud);

  std::vector<Placed> place(const std::vector<Marker>& markers) const;

  // The size of an arrow's square and the least distance between two arrows' centres, in units.
  static constexpr float kArrowBox = 48;
  static constexpr float kArrowSpacing = 56;
  // The on-screen mark: its width and how far it reaches above (or below) the target.
  static constexpr float kMarkWidth = 120;
  static constexpr float kMarkHeight = 64;

 private:
  // The border the arrows run along, as one length from the bottom-left corner counter-clockwise.
  float perimeter() const;
  eng::Vec2 at(float along) const;
  float along_of(float angle) const;
  bool clear_of_hud(eng::Rect box) const;

  eng::Vec2 screen_;
  float scale_;
  float inset_;
  std::vector<eng::Rect> hud_;
};

}  // namespace app
