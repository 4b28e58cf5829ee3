// Marks the scene object named "Trigger" as the player, so the triggers that wait for the player
// react to it.
#pragma once

#include "engine/scene/Component.h"

namespace game {

class sample : public eng::Component {
 public:
  eng::Ref<eng::GameObject> ta;

  void start() override;
  // Keeps looking until a "Trigger" object exists, for scenes that bring it up late.
  void update() override;

  static void describe(eng::ClassBuilder<sample>& c);

 private:
  bool try_mark();
  bool done_ = false;
};

}  // namespace game
