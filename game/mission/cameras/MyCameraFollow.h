// A menu gun view's camera: it eases toward a point offset from its target and keeps facing it.
#pragma once

#include "engine/scene/Component.h"

namespace game {

class MyCameraFollow : public eng::Component {
 public:
  eng::Ref<eng::GameObject> target;
  float smoothSpeed = 0.125f;
  eng::Vec3 offset;

  void fixed_update() override;

  static void describe(eng::ClassBuilder<MyCameraFollow>& c);
};

}  // namespace game
