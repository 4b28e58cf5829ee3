// The steady-aim skill: holding the stealth button (or P) with a full bar slows time to half and
// steadies the scope until the bar runs dry; then the bar slowly fills again.
#pragma once

#include <string_view>

#include "engine/core/App.h"
#include "engine/core/Reflect.h"
#include "engine/scene/Component.h"

namespace eng {
class Image;
}

namespace game {

class FPSController;

class Stealth_recovery : public eng::Component {
 public:
  static constexpr float kDrainPerSecond = 0.4f;      // of game time: 2.5 s from full
  static constexpr float kRechargePerSecond = 0.05f;  // 20 s from empty
  static constexpr float kEmpty = 0.01f;
  static constexpr float kSlowMotion = 0.5f;
  // The input the on-screen stealth button holds, named after the key it stands for.
  static constexpr std::string_view kStealthInput = "P";

  eng::Ref<eng::GameObject> stealth;  // carries the bar: an image whose fill amount is the charge
  eng::Ref<FPSController> fps;        // the aim controller on the object tagged "Player"
  // Recharging: temp set. Ready: temp clear, temp_1 set. Active: both clear.
  bool temp = false;
  bool temp_1 = false;

  void start() override;
  void update() override;

  static void describe(eng::ClassBuilder<Stealth_recovery>& c);

 private:
  void hold_breath(float v);
  // Back to normal speed from the skill's own slow motion; any other time scale (the bullet
  // camera's, a freeze) belongs to whoever set it and is left alone.
  void normal_speed();

  eng::Ref<eng::Image> bar_;
};

}  // namespace game
