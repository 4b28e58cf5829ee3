// Places its object one smoothed step from `from` toward `to` before its first frame, and does
// nothing afterwards.
#pragma once

#include "engine/scene/Component.h"

namespace game {

class MyTween : public eng::Component {
 public:
  static constexpr float kSmoothTime = 0.3f;

  eng::Ref<eng::GameObject> from;
  eng::Ref<eng::GameObject> to;
  eng::Vec3 velocity;  // the smoothing's velocity, kept between steps

  void start() override;

  static void describe(eng::ClassBuilder<MyTween>& c);
};

}  // namespace game
