// Turns the touch controls (and desktop keys) into rifle and view commands. Shots are at least
// 0.75 seconds apart: after each one the fire control is locked until SetShootFlag runs.
#pragma once

#include "engine/scene/Component.h"

namespace eng {
class Slider;
}

namespace game {

class FPSController;
class GunHanddle;

class FPSInputController : public eng::Component {
 public:
  static constexpr float kShootLock = 0.75f;

  eng::Ref<GunHanddle> gunHanddle;
  eng::Ref<FPSController> FPSmotor;
  eng::Ref<eng::Slider> s;  // the zoom slider
  bool temp = false;        // the slider has reached a zoom step since it was last at 0
  bool temp1 = false;       // the return to 0 has been handled
  int count = 0;
  eng::Ref<eng::GameObject> FireButton;  // carries the fire control's touch button
  bool ShootButtonFlag = true;

  void on_create() override;
  void start() override;
  void update() override;

  void SetShootFlag();

  static void describe(eng::ClassBuilder<FPSInputController>& c);

 private:
  void set_fire_enabled(bool on);
};

}  // namespace game
