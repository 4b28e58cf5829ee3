// The sack carrier at the pile: each time he arrives he turns back toward the car with a sack on
// his shoulder, and the pile loses one of its three sacks.
#pragma once

#include <vector>

#include "engine/scene/Component.h"

namespace eng {
class Animator;
}

namespace game {

class level_14_1 : public eng::Component {
 public:
  static constexpr int kSacks = 3;

  eng::Ref<eng::Animator> anim;  // not read
  eng::Ref<eng::GameObject> Civilian;
  eng::Ref<eng::GameObject> Sack;                // the sack he carries
  std::vector<eng::Ref<eng::GameObject>> Sacks;  // the pile
  int count1 = 0;

  void start() override;
  void on_trigger_enter(eng::Collider& other) override;

  static void describe(eng::ClassBuilder<level_14_1>& c);
};

}  // namespace game
