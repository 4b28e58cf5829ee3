// The camera-shake effect of the bullet camera: switched on at the strike, it jolts the camera
// about where it is for a moment, then switches itself off.
#pragma once

#include "engine/scene/Component.h"

namespace game {

class CameraShake : public eng::Component {
 public:
  // Largest jolt along each axis, in the camera's parent space.
  float amount = 0.1f;
  // Real seconds; the bullet camera shakes the same in slow motion.
  float duration = 0.5f;

  void on_enable() override;
  void on_disable() override;
  void late_update() override;
  bool shaking() const { return remaining_ > 0; }

  static void describe(eng::ClassBuilder<CameraShake>& c);

 private:
  // The jolt added last frame: taken off before the next so that whatever else moves the camera
  // in between keeps its effect.
  eng::Vec3 applied_;
  float remaining_ = 0;
};

}  // namespace game
