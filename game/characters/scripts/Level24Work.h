// Mission 24, the four gangsters: once the first of them is down (three left), everyone runs.
#pragma once

#include "engine/core/App.h"
#include "engine/core/Reflect.h"
#include "engine/scene/Component.h"

namespace game {

class Level24Work : public eng::Component {
 public:
  static constexpr float kArmDelay = 2.0f;
  static constexpr int kRunAt = 3;

  // Nothing reads the gangsters or their paths.
  eng::Ref<eng::GameObject> Cap;
  eng::Ref<eng::GameObject> Green;
  eng::Ref<eng::GameObject> Grey;
  eng::Ref<eng::GameObject> Red;
  eng::Ref<eng::GameObject> PathForCap;
  eng::Ref<eng::GameObject> PathForGreen;
  eng::Ref<eng::GameObject> PathForGrey;
  eng::Ref<eng::GameObject> PathForRed;
  bool flag = false;

  void start() override;
  void update() override;

  void SetFlag();
  // Scene bindings may call these; in this mission they do nothing.
  void MakeRun() {}
  void DoAnimation() {}

  static void describe(eng::ClassBuilder<Level24Work>& c);
};

}  // namespace game
