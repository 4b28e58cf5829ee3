// Mission 45, the four-bullet run: unless the player acts first, after a while the target shoots a
// civilian where they stand, and the mission is lost.
#pragma once

#include "engine/core/App.h"
#include "engine/core/Reflect.h"
#include "engine/scene/Component.h"

namespace game {

class Level45Work : public eng::Component {
 public:
  static constexpr float kFailDelay = 2.0f;

  eng::Ref<eng::GameObject> RealTarget;
  eng::Ref<eng::GameObject> civilian_to_die;
  float Time = 0;

  void start() override;

  void DoAI();
  void DoFail();

  static void describe(eng::ClassBuilder<Level45Work>& c);
};

}  // namespace game
