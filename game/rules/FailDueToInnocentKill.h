// Placed on an innocent of the first mission: a first-time player who kills that innocent fails
// the mission at once.
#pragma once

#include "engine/scene/Component.h"

namespace game {

class FailDueToInnocentKill : public eng::Component {
 public:
  bool flag = true;  // cleared once the failure has been reported

  void start() override;
  void update() override;

  static void describe(eng::ClassBuilder<FailDueToInnocentKill>& c);
};

}  // namespace game
