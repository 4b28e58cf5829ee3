// The player's start point in the older stage scheme: the stage stored in "Level" picks the marker.
#pragma once

#include <vector>

#include "engine/scene/Component.h"

namespace game {

class Player : public eng::Component {
 public:
  std::vector<eng::Ref<eng::GameObject>> PlayerStartingPoint;  // stage 1 first

  void start() override;

  static void describe(eng::ClassBuilder<Player>& c);
};

}  // namespace game
