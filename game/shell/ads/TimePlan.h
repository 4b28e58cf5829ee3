// Restarts the five-minute wait of the main menu's timed gift: it stores the time of day as the
// last claim when its scene starts.
#pragma once

#include "engine/scene/Component.h"

namespace game {

class TimePlan : public eng::Component {
 public:
  void start() override;

  static void describe(eng::ClassBuilder<TimePlan>&) {}
};

}  // namespace game
