// Mission 34, the man on the ladder: once the mission is live he climbs straight down to the foot of
// the ladder, holding still while the bullet camera has everyone frozen, and runs off when he reaches
// the "Run" mark there.
#pragma once

#include "engine/core/App.h"
#include "engine/core/Reflect.h"
#include "engine/scene/Component.h"

namespace game {

class climb_down_level34 : public eng::Component {
 public:
  bool nav_bool = false;             // his navigation agent has been switched off for the climb
  bool reached_bool = false;         // he is down and running
  eng::Ref<eng::GameObject> target;  // the foot of the ladder
  float speed = 1;                   // units per second

  void update() override;
  void on_trigger_enter(eng::Collider& other) override;

  static void describe(eng::ClassBuilder<climb_down_level34>& c);
};

}  // namespace game
