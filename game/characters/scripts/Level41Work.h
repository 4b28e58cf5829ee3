// Mission 41, the score run: the waves of mission 30's assassins, breaking cover once the first enemy
// is down (seven left); everyone halts once the last is down, and the score shows on the screen all
// along.
#pragma once

#include "game/characters/scripts/Level30Work.h"

namespace game {

class Level41Work : public Level30Work {
 public:
  static constexpr int kFirstWaveAt = 7;

  Level41Work() : Level30Work(kFirstWaveAt) {}

  void update() override;

  static void describe(eng::ClassBuilder<Level41Work>& c);
};

}  // namespace game
