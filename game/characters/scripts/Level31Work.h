// Mission 31, the helicopter: the mission must be decided within 130 s, or the helicopter is lost.
#pragma once

#include "engine/core/App.h"
#include "engine/core/Reflect.h"
#include "engine/scene/Component.h"

namespace game {

class Level31Work : public eng::Component {
 public:
  static constexpr float kWorkDelay = 120.0f;
  static constexpr float kFailureDelay = 10.0f;

  void start() override;

  void DoWork();
  void Failure();

  static void describe(eng::ClassBuilder<Level31Work>& c);
};

}  // namespace game
