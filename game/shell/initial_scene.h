// A bootstrap scene: half a second after it starts it opens the menu (build index 1).
#pragma once

#include "engine/scene/Component.h"

namespace game {

class initial_scene : public eng::Component {
 public:
  static constexpr float kDelay = 0.5f;

  void start() override;
  void loaddd();

  static void describe(eng::ClassBuilder<initial_scene>& c);
};

}  // namespace game
