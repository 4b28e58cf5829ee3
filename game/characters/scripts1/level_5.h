// The briefcase hand-over: two men walk to each other, shake hands when they meet, and twelve
// seconds later the case changes hands and the receiver heads for his own goal. Arms the rules of
// the mission's watcher at its start.
#pragma once

#include <vector>

#include "engine/scene/Component.h"

namespace eng {
class Animator;
}

namespace game {

class level_5 : public eng::Component {
 public:
  static constexpr float kHandShake = 12.0f;

  std::vector<eng::Ref<eng::Animator>> animate;
  std::vector<eng::Ref<eng::GameObject>> civilians, goal, brief_case;

  void start() override;
  void on_trigger_enter(eng::Collider& other) override;

  eng::Sequence Wait();

  static void describe(eng::ClassBuilder<level_5>& c);
};

}  // namespace game
