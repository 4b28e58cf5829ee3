// The sniper kit's score keeper: a dead character pays its points here, with the distance of the
// shot that killed it.
#pragma once

#include "engine/scene/Component.h"

namespace game {

class ScoreKeeper : public eng::Component {
 public:
  int score = 0;
  int kills = 0;
  float last_distance = 0;

  void AddScore(int points, float distance);

  static void describe(eng::ClassBuilder<ScoreKeeper>& c);
};

}  // namespace game
