// Mission 26: the spot where one of the two walking men stops to talk. When the "Stop Cube" reaches
// his trigger he stops, starts talking, and the mission's script takes the conversation on.
#pragma once

#include "engine/core/App.h"
#include "engine/core/Reflect.h"
#include "engine/scene/Component.h"

namespace game {

class StopManForLevel26 : public eng::Component {
 public:
  // The object whose collider makes him stop.
  static constexpr const char* kStopCube = "Stop Cube";

  bool flag = false;  // true until the man has stopped to talk

  void start() override;
  void on_trigger_enter(eng::Collider& other) override;

  static void describe(eng::ClassBuilder<StopManForLevel26>& c);
};

}  // namespace game
