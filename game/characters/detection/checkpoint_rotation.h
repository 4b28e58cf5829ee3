// A spinning marker of the scenery: it turns about its own z axis.
#pragma once

#include "engine/core/App.h"
#include "engine/core/Reflect.h"
#include "engine/scene/Component.h"

namespace game {

class checkpoint_rotation : public eng::Component {
 public:
  static constexpr float kDegreesPerSecond = 20.0f;

  void update() override;

  static void describe(eng::ClassBuilder<checkpoint_rotation>& c);
};

}  // namespace game
