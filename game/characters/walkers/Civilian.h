// A passer-by of the older stages: walks its loop like a guard; wounded, it runs to its refuge and
// then walks on more slowly; with its health used up it falls, bleeds and is gone 6 s later.
#pragma once

#include "game/characters/walkers/PatrolWalker.h"

namespace game {

class Civilian : public PatrolWalker {
 public:
  static constexpr float kStartUp = 1;  // the start-up of the run, played in place
  static constexpr float kFleeSpeed = 4;
  static constexpr float kAfterFleeSpeed = 2;
  static constexpr float kRemoval = 6;

  float Health = 0;
  eng::Ref<eng::GameObject> Blood;
  bool flag = true;                   // it may still flee
  eng::Ref<eng::GameObject> Running;  // the refuge

  void on_trigger_enter(eng::Collider& other) override;

  void AlertEnemy();
  void DamageTake(float Damage);
  void EnemyHit();
  eng::Sequence Anim1();
  eng::Sequence Timer();

  static void describe(eng::ClassBuilder<Civilian>& c);
};

}  // namespace game
