// Places the player at the vantage point of the stored mission before the first frame.
#pragma once

#include <vector>

#include "engine/scene/Component.h"

namespace game {

class SetPositionOfPlayer : public eng::Component {
 public:
  eng::Ref<eng::GameObject> player;
  std::vector<eng::Ref<eng::GameObject>> LevelPositions;  // one marker per mission index

  void start() override;

  static void describe(eng::ClassBuilder<SetPositionOfPlayer>& c);
};

}  // namespace game
