/*
 * Loses the mission when an object with the fail cube's name enters the trigger. The outcome is
 * looked up first, then everyone is halted, and the failure is entered last.
 */
#include "game/characters/watchers/LevelFailOnCubeTouch.h"

#include "engine/core/App.h"
#include "engine/physics/Physics.h"
#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"
#include "game/characters/watchers/WatcherOutcome.h"
#include "game/rules/GameStat.h"
#include "game/rules/mission_initial_work.h"

namespace game {

using namespace eng;

void LevelFailOnCubeTouch::on_trigger_enter(Collider& other) {
  if (other.game_object().name() != kFailCube) return;
  // Null means no controller or a mission already decided; either way nobody is halted.
  GameStat* stat = undecided_outcome(*this, "on_trigger_enter");
  if (!stat) return;
  // Without a rule set only the halt is lost: the failure below is still entered.
  if (mission_initial_work* rules = mission_initial_work::instance(app()))
    rules->halt_everyone();
  else
    log().error("LevelFailOnCubeTouch on \"" + game_object().path() +
                "\": no mission rule set is up; nobody stops");
  stat->FailFun2();
}

}  // namespace game
