// Mission 43, the runner and two pairs of lookouts: the return fire of mission 29's robbers. The boss
// walks off along his waypoints, and when one lookout of a pair is shot his partner turns on the
// player and fires until the player's health is gone (the mission is lost) or he is shot too.
#pragma once

#include "game/characters/scripts/Level29Work.h"

namespace game {

class Level43Work : public Level29Work {
 public:
  static void describe(eng::ClassBuilder<Level43Work>& c);
};

}  // namespace game
