// The climber: killing him once he has reached the rope wins, before it loses.
#pragma once

#include "game/characters/watchers1/FirstGenerationWatcher.h"

namespace game {

class level_11_failed : public FirstGenerationWatcher {
 public:
  eng::Ref<eng::GameObject> civil1;
  bool check1 = true;  // before the rope

  void start() override;
  void update() override;
  void on_trigger_enter(eng::Collider& other) override;

  static void describe(eng::ClassBuilder<level_11_failed>& c);
};

}  // namespace game
