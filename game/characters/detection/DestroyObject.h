// Removes its own object a set time after it comes up: smoke, sparks and other passing scenery.
#pragma once

#include "engine/core/App.h"
#include "engine/core/Reflect.h"
#include "engine/scene/Component.h"

namespace game {

class DestroyObject : public eng::Component {
 public:
  float Time = 0;  // seconds

  void start() override;
  void Des();

  static void describe(eng::ClassBuilder<DestroyObject>& c);
};

}  // namespace game
