// The self-driven walkers of the older stages: the patrolling guards, the one that hunts the
// terrorist, the civilians, the wanderer, and the guards' bullets.
#include "engine/core/App.h"
#include "engine/core/Reflect.h"
#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"
#include "game/GameClasses.h"
#include "game/characters/walkers/Civilian.h"
#include "game/characters/walkers/Enemy.h"
#include "game/characters/walkers/Enemy_1.h"
#include "game/characters/walkers/Enemy_2.h"
#include "game/characters/walkers/GuardBullet.h"
#include "game/characters/walkers/StagePlayer.h"

namespace game {

void register_walkers_classes(eng::ClassRegistry& reg) {
  reg.add<Enemy>("Enemy");
  reg.add<Enemy_2>("Enemy_2");
  reg.add<Civilian>("Civilian");
  reg.add<Enemy_1>("Enemy_1");
  reg.add<GuardBullet>("GuardBullet");
  reg.add<StagePlayer>("StagePlayer");
}

}  // namespace game
