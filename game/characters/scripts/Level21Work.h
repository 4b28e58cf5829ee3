// Mission 21, the three planners: if all three are still alive when their time is up, everyone
// runs; a scene binding can make the survivors nervous and the bystanders flee once one is down.
#pragma once

#include "engine/core/App.h"
#include "engine/core/Reflect.h"
#include "engine/scene/Component.h"

namespace game {

class Level21Work : public eng::Component {
 public:
  static constexpr float kArmDelay = 1.0f;
  // The three planners are all alive while the enemy counter still says three.
  static constexpr int kAllThree = 3;

  eng::Ref<eng::GameObject> Fat;
  eng::Ref<eng::GameObject> Black;
  eng::Ref<eng::GameObject> Blue;
  eng::Ref<eng::GameObject> Ch1;
  eng::Ref<eng::GameObject> Ch2;
  // Nothing reads the planners' paths.
  eng::Ref<eng::GameObject> PathForFat;
  eng::Ref<eng::GameObject> PathForBlack;
  eng::Ref<eng::GameObject> PathForBlue;
  eng::Ref<eng::GameObject> PathFor1Ch;
  bool flag = false;  // armed a second after the start; nothing reads it
  float TimeToFailLevel = 0;

  void start() override;

  void SetFlag();
  void FailFunction();
  void DoAnimation();

  static void describe(eng::ClassBuilder<Level21Work>& c);
};

}  // namespace game
