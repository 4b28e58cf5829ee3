// Mission 26, Rick and his partner: the two walk together until one of them reaches the spot where
// he stops to talk; then Rick becomes shootable, and ten seconds later both walk on. Once one of
// them is down the street runs.
#pragma once

#include "engine/core/App.h"
#include "engine/core/Reflect.h"
#include "engine/scene/Component.h"

namespace game {

class Level26Work : public eng::Component {
 public:
  static constexpr float kArmDelay = 2.0f;
  static constexpr float kConversation = 10.0f;
  static constexpr float kRunDelay = 1.0f;
  static constexpr int kRunAt = 1;

  eng::Ref<eng::GameObject> RealTarget1;
  // The one who stops to talk: he carries the StopManForLevel26.
  eng::Ref<eng::GameObject> RealTarget2;
  float StartTimeToWalk = 0;
  bool FlagForAfterStopWork = false;
  bool flag = false;

  void start() override;
  void update() override;

  // Scheduled at the start; the walk starts from the mission itself.
  void StartWalking() {}
  void SetFlag();
  void DoNextWork();
  void MakeRun();
  void StartWalkingAfterConversation();
  // Scene bindings may call it; in this mission it does nothing.
  void DoAnimation() {}

  static void describe(eng::ClassBuilder<Level26Work>& c);
};

}  // namespace game
