// The fleeing robbers: a robber who reaches one of the failure volumes (switched on when the player
// gives himself away) has escaped; everyone stops and the mission is lost.
#pragma once

#include <string_view>

#include "engine/core/App.h"
#include "engine/scene/Component.h"

namespace game {

class LevelFailOnCubeTouch : public eng::Component {
 public:
  static constexpr std::string_view kFailCube = "Fail Cube";

  void on_trigger_enter(eng::Collider& other) override;
};

}  // namespace game
