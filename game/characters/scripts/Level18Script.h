// Mission 18, agent Kazim among the civilians: unless the player acts first, after a while the
// assassin shoots the man with the briefcase, everyone runs and the mission is lost.
#pragma once

#include "engine/core/App.h"
#include "engine/core/Reflect.h"
#include "engine/scene/Component.h"

namespace game {

class Level18Script : public eng::Component {
 public:
  static constexpr float kFailDelay = 2.0f;

  eng::Ref<eng::GameObject> RealTarget;
  eng::Ref<eng::GameObject> BriefCaseMan;
  float Time = 0;

  void start() override;

  void DoAI();
  void DoFail();

  static void describe(eng::ClassBuilder<Level18Script>& c);
};

}  // namespace game
