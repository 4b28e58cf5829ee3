// Mission 37, the running target: twenty seconds in, four of the people in the street break into a
// run, the target among them.
#pragma once

#include "engine/core/App.h"
#include "engine/core/Reflect.h"
#include "engine/scene/Component.h"

namespace game {

class Level37Work : public eng::Component {
 public:
  static constexpr float kRunDelay = 20.0f;

  eng::Ref<eng::GameObject> Black;
  eng::Ref<eng::GameObject> WhiteGlasses;
  eng::Ref<eng::GameObject> WhiteShirtShort;
  eng::Ref<eng::GameObject> Zorvane;
  eng::Ref<eng::GameObject> FunkyBoy;
  eng::Ref<eng::GameObject> BlackShirtShort;
  eng::Ref<eng::GameObject> WhiteBeared;
  eng::Ref<eng::GameObject> FemaleWithCoat;
  bool Flag1 = true;  // cleared once Zorvane is gone; nothing reads it
  bool Flag2 = true;  // cleared once FemaleWithCoat is gone; nothing reads it

  void start() override;
  void update() override;

  void OnNextEnemies();
  void StopMen1();
  void StopMen2();

  static void describe(eng::ClassBuilder<Level37Work>& c);
};

}  // namespace game
