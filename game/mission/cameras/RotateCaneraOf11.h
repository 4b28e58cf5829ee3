// Turns its camera to face along the world x axis a tenth of a second after the start.
#pragma once

#include "engine/scene/Component.h"

namespace game {

class RotateCaneraOf11 : public eng::Component {
 public:
  static constexpr float kDelay = 0.1f;
  static constexpr eng::Vec3 kEuler{0, 90, 0};

  void start() override;

  void RotateCamera();

  static void describe(eng::ClassBuilder<RotateCaneraOf11>& c);
};

}  // namespace game
