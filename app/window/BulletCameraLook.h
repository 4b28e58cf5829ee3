// How the window shows the bullet camera's flight: the HUD and touch controls give the screen to
// the flight (the result panels still come up over it), and black bars close in at the top and
// bottom while it runs, the cue of slow motion.
#pragma once

#include "app/window/Batch2D.h"

namespace eng {
class App;
class GameObject;
}  // namespace eng

namespace app {

class BulletCameraLook {
 public:
  // Widgets the flight hides this frame.
  struct HudMask {
    bool active = false;
    int below_order = 0;                    // canvases drawn under the result panels' canvas
    const eng::GameObject* home = nullptr;  // the mission's home button, on the panels' canvas
    bool hides(const eng::GameObject& widget, int canvas_order) const;
  };

  // A bullet of the bullet camera is live in the scene.
  static bool flying(eng::App& app);
  static HudMask hud_mask(eng::App& app);
  // The letterbox bars, their height easing in over the first moments of the flight.
  void letterbox(eng::App& app, eng::Vec2 screen, Batch2D& batch);

  // Fraction of the screen's height each bar covers once fully in.
  static constexpr float kBarShare = 0.11f;

 private:
  float shown_ = 0;  // 0..1, how far the bars have come in
};

}  // namespace app
