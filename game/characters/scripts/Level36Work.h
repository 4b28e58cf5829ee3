// Mission 36, the bomb clock: a minute shown on the touch controls to make the head shot; at 0:00 the
// bomb is planted and the mission is lost. The clock stops when the last enemy falls.
#pragma once

#include <string>

#include "engine/core/App.h"
#include "engine/core/Reflect.h"
#include "engine/scene/Component.h"

namespace game {

class Level36Work : public eng::Component {
 public:
  static constexpr float kTick = 1.0f;
  static constexpr int kStartSeconds = 60;
  // Where the touch controls keep the countdown display, hidden until a countdown shows it; its first
  // child holds the text.
  static constexpr const char* kTouchCanvas = "Touch Canvas";
  static constexpr const char* kTimerName = "Countdown";

  bool flag = true;  // cleared when three enemies are left; nothing reads it
  eng::Ref<eng::GameObject> Timer;
  int time = kStartSeconds;
  int minutes = 0;
  int seconds = 0;
  eng::Ref<eng::GameObject> timeText;  // nothing reads it
  bool TimeFlag = false;

  // "m:ss", as the display shows a number of seconds left.
  static std::string clock_text(int seconds_left);

  void on_create() override;
  void start() override;
  void update() override;

  void myFun();
  void DoAnimation();

  static void describe(eng::ClassBuilder<Level36Work>& c);
};

}  // namespace game
