// The boss's stop points: at "Stop Boss Point" he has got away to his hiding place (in mission 47
// that loses the mission) and stops there; at "Stop Boss Point1" he gives himself up, hands raised,
// and becomes a lawful target.
#pragma once

#include <string_view>

#include "engine/core/App.h"
#include "engine/core/Reflect.h"
#include "engine/scene/Component.h"

namespace game {

class StopBoss : public eng::Component {
 public:
  static constexpr std::string_view kHidingPoint = "Stop Boss Point";
  static constexpr std::string_view kSurrenderPoint = "Stop Boss Point1";
  // The mission (by "level_num") where the boss reaching his hiding place loses it.
  static constexpr int kEscapeFailsMission = 46;

  void on_trigger_enter(eng::Collider& other) override;

  static void describe(eng::ClassBuilder<StopBoss>& c);

 private:
  void stop_him();
};

}  // namespace game
