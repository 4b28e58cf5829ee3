// Mission 25, the double agent and his bodyguard: once one of the two is down, everyone runs and
// then panics.
#pragma once

#include "engine/core/App.h"
#include "engine/core/Reflect.h"
#include "engine/scene/Component.h"

namespace game {

class Level25Work : public eng::Component {
 public:
  static constexpr float kArmDelay = 2.0f;
  static constexpr int kRunAt = 1;

  // Nothing reads the two characters.
  eng::Ref<eng::GameObject> BodyGuard;
  eng::Ref<eng::GameObject> ManWithJacket;
  bool flag = false;

  void start() override;
  void update() override;

  void SetFlag();
  // Scene bindings may call it; in this mission it does nothing.
  void DoAnimation() {}

  static void describe(eng::ClassBuilder<Level25Work>& c);
};

}  // namespace game
