// The hint button of the failure panel: opens the hint page of the mission being played.
#pragma once

#include <string>
#include <vector>

#include "engine/scene/Component.h"

namespace game {

class HintOnLevelFail : public eng::Component {
 public:
  // One hint page address per mission index (settings).
  std::vector<std::string> URL;

  void OpenHint();

  static void describe(eng::ClassBuilder<HintOnLevelFail>& c);
};

}  // namespace game
