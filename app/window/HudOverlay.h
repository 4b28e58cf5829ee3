// What the front end draws over the 3D view besides the widgets: the rifle's scope view while it
// is zoomed (when the scope overlay object carries no scope picture of its own), the target
// markers of the indicator service on screen and at the screen's edge, and the crosshair the
// rifle asks for while not zoomed. In the missions where the enemies shoot back: the player's health
// bar and the red at the screen's edges that deepens as health falls; in a bullet-budget mission,
// the bullets left.
#pragma once

#include <vector>

#include "app/window/Batch2D.h"
#include "app/window/UiRenderer.h"

namespace eng {
class App;
}

namespace app {

class HudOverlay {
 public:
  explicit HudOverlay(UiRenderer& ui) : ui_(ui) {}

  // Drawn before the widgets (the zoom slider and fire control stay on top): the scope view when
  // no widget carries the scope picture.
  void build_under_widgets(eng::App& app, eng::Vec2 screen, Batch2D& batch);
  // The target markers: above the scope's dark surround, so a target beside the lens or behind the
  // player still shows where to turn, and under every other widget.
  void markers(eng::App& app, eng::Vec2 screen, Batch2D& batch);
  // Drawn after them.
  void build_over_widgets(eng::App& app, eng::Vec2 screen, Batch2D& batch);

 private:
  void scope(eng::App& app, eng::Vec2 screen, Batch2D& batch);
  void player_health(eng::App& app, eng::Vec2 screen, Batch2D& batch);
  void bullets_left(eng::App& app, eng::Vec2 screen, Batch2D& batch);
  // "换弹中…" under the centre while the rifle reloads (R, or a spent clip).
  void reloading(eng::App& app, eng::Vec2 screen, Batch2D& batch);
  static bool rifle_reloading(eng::App& app);
  // The rectangles of the shown widgets that the markers keep clear of.
  static std::vector<eng::Rect> hud_rects(eng::App& app, eng::Vec2 screen);

  UiRenderer& ui_;
};

}  // namespace app
