// The player's death: the dead view is shown for 3 seconds, then the result screen is told that the
// mission failed.
#pragma once

#include "engine/scene/Component.h"

namespace game {

class player_hit : public eng::Component {
 public:
  static constexpr float kDeadViewTime = 3.0f;

  eng::Ref<eng::GameObject> deadview;

  eng::Sequence kill();

  static void describe(eng::ClassBuilder<player_hit>& c);
};

}  // namespace game
