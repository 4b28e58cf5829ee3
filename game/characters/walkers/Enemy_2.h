// The guard that hunts the object tagged "Terrorist" instead of the player: alerted, it turns toward
// the player and gives chase, but fires no bullet.
#pragma once

#include "game/characters/walkers/Enemy.h"

namespace game {

class Enemy_2 : public Enemy {
 public:
  void AlertEnemy() override;

  static void describe(eng::ClassBuilder<Enemy_2>& c);

 protected:
  std::string_view chase_tag() const override;
};

}  // namespace game
