// The time limit on a lone target: a warning when a third of the time is gone, and the mission is
// lost when the time is up and the target still lives (he got away, or did what he came for). In
// the mission with the agent to support, the agent is killed and the target runs off.
#pragma once

#include <string_view>

#include "engine/core/App.h"
#include "engine/core/Reflect.h"
#include "engine/scene/Component.h"

namespace game {

class Level2FailDueToLostTarget : public eng::Component {
 public:
  // The warning shows after this part of FailureTime.
  static constexpr float kWarningFraction = 3.0f;
  // Missions (level_num) that show no time warning.
  static constexpr int kNoWarning[] = {16, 13, 9};
  // The mission whose agent dies and whose target runs when the time is up.
  static constexpr int kAgentMission = 9;
  static constexpr std::string_view kWarningImage = "Warning Image";
  static constexpr std::string_view kOldMan = "Old man Level 10";
  static constexpr std::string_view kCapTarget = "Cap Target Grey Level 10";

  float FailureTime = 0;  // game seconds from the start to the failure
  eng::Ref<eng::GameObject> Target;
  eng::Ref<eng::GameObject> WarningImage;  // found by name before the first frame

  void start() override;

  void MyFun();
  void MyFun2();

  static void describe(eng::ClassBuilder<Level2FailDueToLostTarget>& c);

 private:
  void agent_dies_target_runs();
};

}  // namespace game
