// The failure watchers of the newer missions: lost targets, getaway cars and escape volumes.
#include "engine/core/App.h"
#include "engine/core/Reflect.h"
#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"
#include "game/GameClasses.h"
#include "game/characters/watchers/Level12FailDueToLostTarget.h"
#include "game/characters/watchers/Level17Fail.h"
#include "game/characters/watchers/Level2FailDueToLostTarget.h"
#include "game/characters/watchers/LevelFailOnCubeTouch.h"

namespace game {

void register_watchers_classes(eng::ClassRegistry& reg) {
  reg.add<Level2FailDueToLostTarget>("Level2FailDueToLostTarget");
  reg.add<Level12FailDueToLostTarget>("Level12FailDueToLostTarget");
  reg.add<Level17Fail>("Level17Fail");
  reg.add<LevelFailOnCubeTouch>("LevelFailOnCubeTouch");
}

}  // namespace game
