/*
 * Adds points to a running total and counts one kill per call, while the distance is overwritten
 * by the latest.
 */
#include "game/mission/shot/ScoreKeeper.h"

namespace game {

using namespace eng;

void ScoreKeeper::AddScore(int points, float distance) {
  score += points;
  ++kills;
  last_distance = distance;
}

void ScoreKeeper::describe(ClassBuilder<ScoreKeeper>& c) {
  c.field("score", &ScoreKeeper::score)
      .field("kills", &ScoreKeeper::kills)
      .field("last_distance", &ScoreKeeper::last_distance);
}

}  // namespace game
