// The criminals' getaway car: the mission is lost when the car reaches the exit volume.
#pragma once

#include "engine/core/App.h"
#include "engine/core/Reflect.h"
#include "engine/scene/Component.h"

namespace game {

class Level17Fail : public eng::Component {
 public:
  bool flag = true;  // clear once the car has reached the exit

  void start() override;
  void on_trigger_enter(eng::Collider& other) override;

  static void describe(eng::ClassBuilder<Level17Fail>& c);
};

}  // namespace game
