// Scales its object between two local scales (a muzzle flash, a button that pops up).
#pragma once

#include "engine/core/Math.h"
#include "engine/tween/Tween.h"

namespace eng {

class ScaleTween : public Tween {
 public:
  Vec3 from = Vec3::one();
  Vec3 to = Vec3::one();

  static void describe(ClassBuilder<ScaleTween>& c);

 protected:
  void apply(float t) override;
};

}  // namespace eng
