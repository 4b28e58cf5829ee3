// The target-indicator service: tracking on or off for the whole scene, the enrolled targets, and
// each frame (after the cameras have moved) where their marks go for the main camera.
#pragma once

#include <functional>
#include <optional>
#include <vector>

#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/core/System.h"
#include "engine/indicator/IndicatorMarker.h"

namespace eng {

class App;

class IndicatorSystem : public System {
 public:
  // Screen pixels (x, y, origin bottom-left) and depth in front of the camera (z, negative behind)
  // of a world point; nothing when there is no camera to see through.
  using Projector = std::function<std::optional<Vec3>(Vec3 world)>;

  explicit IndicatorSystem(App& app);

  void start_tracking();
  void stop_tracking();
  bool tracking() const { return tracking_; }

  // Edge arrows stay this many pixels inside the screen's border.
  float edge_margin = 32;
  // Replaces the main camera as the view the marks are placed for (tests, a second view); an
  // empty one goes back to the main camera.
  void set_projector(Projector projector) { projector_ = std::move(projector); }

  void enrol(IndicatorMarker& marker);
  void leave(IndicatorMarker& marker);
  // The enrolled targets, in the order they were enrolled.
  std::vector<IndicatorMarker*> markers() const;

  // Places every enrolled target's mark now (done each frame after the late updates).
  void refresh();
  // Where the mark of a point projected to `projected` goes on a screen of `screen` pixels.
  static IndicatorState place(Vec3 projected, Vec2 screen, float margin);

  void late_update() override { refresh(); }
  void before_scene_unload() override;

 private:
  App& app_;
  Projector projector_;
  std::vector<Ref<IndicatorMarker>> markers_;
  bool tracking_ = false;
};

}  // namespace eng
