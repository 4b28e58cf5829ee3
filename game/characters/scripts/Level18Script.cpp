/*
 * Counts down to a scripted loss. start schedules DoAI after Time seconds; DoAI plays the
 * shooting, sets off run_fun on the mission rules and schedules DoFail, which reports the failure.
 */
#include "game/characters/scripts/Level18Script.h"

#include "engine/core/App.h"
#include "engine/core/Reflect.h"
#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"
#include "game/characters/scripts/ScriptSupport.h"
#include "game/rules/GameStat.h"
#include "game/rules/mission_initial_work.h"

namespace game {

using namespace eng;

void Level18Script::start() { invoke("DoAI", Time); }

void Level18Script::DoAI() {
  // Too late once the assassin is dead, the player gave the position away or a shot decided it.
  if (!RealTarget || scripts::level_ai_enabled(app()) || !scripts::mission_open(app())) return;
  // The victim is optional: without him the shooting and the failure still follow.
  if (BriefCaseMan) {
    scripts::face(*RealTarget, *BriefCaseMan);
    scripts::set_anim_bool(*BriefCaseMan, "Death", true);
  }
  scripts::set_anim_bool(*RealTarget, "Shoot", true);
  if (mission_initial_work* rules = scripts::rules_for(*this, "run_fun")) rules->run_fun();
  invoke("DoFail", kFailDelay);
}

void Level18Script::DoFail() {
  // Checked again because a shot may have decided the mission during the two seconds since DoAI; a
  // result already reached must not be followed by a failure.
  if (!scripts::mission_open(app())) return;
  if (GameStat* stat = scripts::outcome_for_failure(*this, "DoFail")) stat->FailFun2();
}

void Level18Script::describe(ClassBuilder<Level18Script>& c) {
  c.field("RealTarget", &Level18Script::RealTarget)
      .field("BriefCaseMan", &Level18Script::BriefCaseMan)
      .field("Time", &Level18Script::Time)
      .op("DoAI", &Level18Script::DoAI)
      .op("DoFail", &Level18Script::DoFail);
}

}  // namespace game
