// Reports the start of the stored mission to analytics when its object starts.
#pragma once

#include <string>

#include "engine/scene/Component.h"

namespace game {

class AnalyticScript : public eng::Component {
 public:
  // "Level_<n>_Start_v42" for the mission shown as n.
  static std::string event_name(int shown_mission);

  void start() override;

  static void describe(eng::ClassBuilder<AnalyticScript>&) {}
};

}  // namespace game
