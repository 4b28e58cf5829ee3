/*
 * Fails the mission the first time the object named by Real_Car enters this trigger. start sets
 * flag whatever it held before, and it is cleared before the outcome is looked up, so later
 * entries do nothing.
 */
#include "game/characters/watchers/Level17Fail.h"

#include "engine/core/App.h"
#include "engine/core/Reflect.h"
#include "engine/physics/Physics.h"
#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"
#include "game/characters/watchers/WatcherOutcome.h"
#include "game/common/SceneNames.h"
#include "game/rules/GameStat.h"

namespace game {

using namespace eng;

void Level17Fail::start() { flag = true; }

void Level17Fail::on_trigger_enter(Collider& other) {
  if (!flag || other.game_object().name() != names::Real_Car) return;
  flag = false;
  if (GameStat* stat = undecided_outcome(*this, "on_trigger_enter")) stat->FailFun2();
}

void Level17Fail::describe(ClassBuilder<Level17Fail>& c) { c.field("flag", &Level17Fail::flag); }

}  // namespace game
