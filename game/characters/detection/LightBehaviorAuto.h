// A lamp that flickers or pulses: its intensity follows a curve over a period, again and again.
#pragma once

#include <vector>

#include "engine/core/App.h"
#include "engine/core/Math.h"
#include "engine/core/Reflect.h"
#include "engine/scene/Component.h"

namespace eng {
class Light;
}

namespace game {

class LightBehaviorAuto : public eng::Component {
 public:
  // The curve's keys as (time, value), times rising; straight lines between keys, the end values
  // held beyond them.
  std::vector<eng::Vec2> LightCurve;
  float GraphScaleX = 1;  // the period, seconds
  float GraphScaleY = 1;  // what the curve's value is divided by
  float startTime = 0;
  eng::Ref<eng::Light> lightSource;

  static float evaluate(const std::vector<eng::Vec2>& curve, float t);

  void on_enable() override;
  void start() override;
  void update() override;

  static void describe(eng::ClassBuilder<LightBehaviorAuto>& c);
};

}  // namespace game
