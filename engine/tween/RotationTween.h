// Turns its object between two sets of local Euler angles (degrees), blended angle by angle, so a
// tween from 0 to 360 turns all the way round (a door swinging open, a bike falling over).
#pragma once

#include "engine/core/Math.h"
#include "engine/tween/Tween.h"

namespace eng {

class RotationTween : public Tween {
 public:
  Vec3 from;
  Vec3 to;

  static void describe(ClassBuilder<RotationTween>& c);

 protected:
  void apply(float t) override;
};

}  // namespace eng
