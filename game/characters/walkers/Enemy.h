// A patrolling guard of the timed stages: walks its loop until a detector alerts it, then turns on
// the player, fires one bullet and chases, standing to fire once within range. Its death counts down
// the stage's guards.
#pragma once

#include <optional>

#include "engine/core/Math.h"
#include "engine/core/Value.h"
#include "game/characters/walkers/PatrolWalker.h"

namespace game {

class GamePlay;

class Enemy : public PatrolWalker {
 public:
  // Closer than this to its target, a chasing guard stands and fires; farther, it runs.
  static constexpr float kFireRange = 120;
  static constexpr float kChaseSpeed = 4;
  static constexpr float kShotVolume = 0.5f;

  eng::Ref<eng::GameObject> OwnFirePoint;
  eng::TemplateRef Bullet;
  eng::Ref<GamePlay> game;

  void start() override;
  void update() override;

  virtual void AlertEnemy();
  void FireBullet();
  void EnemyHit();

  // Where a shot drawn with `r` (0 to 1) is aimed, as an offset on both ground axes from the aim
  // point at the player: none for a true shot (r below 0.5), +1 up to 0.65, -2 above.
  static std::optional<float> miss_offset(float r);

  static void describe(eng::ClassBuilder<Enemy>& c);

 protected:
  // Fallen: a bullet that killed him may still pass his eyes' volume in the same step; a dead guard
  // neither turns, fires nor chases, and he is counted down once.
  bool dead_ = false;
};

}  // namespace game
