/*
 * Fails the mission when it is still open after two timers in a row, 120 s and then 10 s.
 */
#include "game/characters/scripts/Level31Work.h"

#include "engine/core/App.h"
#include "engine/core/Reflect.h"
#include "engine/scene/Component.h"
#include "game/characters/scripts/ScriptSupport.h"
#include "game/rules/GameStat.h"

namespace game {

using namespace eng;

void Level31Work::start() { invoke("DoWork", kWorkDelay); }

void Level31Work::DoWork() {
  if (scripts::mission_open(app())) invoke("Failure", kFailureDelay);
}

void Level31Work::Failure() {
  // Asked again because the mission can be decided during the last 10 s, and a decided one must
  // not be failed.
  if (!scripts::mission_open(app())) return;
  if (GameStat* stat = scripts::outcome_for_failure(*this, "FailFun2")) stat->FailFun2();
}

void Level31Work::describe(ClassBuilder<Level31Work>& c) {
  c.op("DoWork", &Level31Work::DoWork).op("Failure", &Level31Work::Failure);
}

}  // namespace game
