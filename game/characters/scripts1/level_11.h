// The rope climb: the climber reaching the rope swaps the hanging rope for the climbed one; the
// civilian reaching the cabin starts the escape, and 29 seconds later the mission is lost unless
// it was decided before.
#pragma once

#include "engine/scene/Component.h"

namespace eng {
class Animator;
}

namespace game {

class level_11 : public eng::Component {
 public:
  static constexpr float kClimb = 17.0f;
  static constexpr float kEscape = 12.0f;

  eng::Ref<eng::Animator> anim;
  eng::Ref<eng::GameObject> ch1, ch2, rp1, rp2, cabin;

  void start() override;
  void on_trigger_enter(eng::Collider& other) override;

  eng::Sequence wait();
  eng::Sequence wait1();

  static void describe(eng::ClassBuilder<level_11>& c);
};

}  // namespace game
