#include "game/characters/scripts/Level45Work.h"

#include "engine/core/App.h"
#include "engine/core/Reflect.h"
#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"
#include "game/characters/Behaviour_AI.h"
#include "game/characters/scripts/ScriptSupport.h"
#include "game/rules/GameStat.h"

namespace game {

using namespace eng;

namespace {

// Stops a character where it stands: no running, and held in place.
void hold(GameObject& who) {
  scripts::set_anim_bool(who, "Run", false);
  if (auto* ai = who.get_component<Behaviour_AI>()) ai->halt_position_only();
}

}  // namespace

void Level45Work::start() { invoke("DoAI", Time); }

void Level45Work::DoAI() {
  // Too late once the target is dead, the player gave the position away or a shot decided it.
  if (!RealTarget || scripts::level_ai_enabled(app()) || !scripts::mission_open(app())) return;
  log().info("455");
  if (GameStat* stat = GameStat::instance(app())) stat->fail_quick_responce_fun();
  if (civilian_to_die) scripts::face(*RealTarget, *civilian_to_die);
  hold(*RealTarget);
  scripts::set_anim_bool(*RealTarget, "Fire", true);
  if (civilian_to_die) {
    hold(*civilian_to_die);
    scripts::set_anim_bool(*civilian_to_die, "Death", true);
  }
  invoke("DoFail", kFailDelay);
}

void Level45Work::DoFail() {
  if (!scripts::mission_open(app())) return;
  if (GameStat* stat = scripts::outcome_for_failure(*this, "DoFail")) stat->FailFun2();
}

void Level45Work::describe(ClassBuilder<Level45Work>& c) {
  c.field("RealTarget", &Level45Work::RealTarget)
      .field("civilian_to_die", &Level45Work::civilian_to_die)
      .field("Time", &Level45Work::Time)
      .op("DoAI", &Level45Work::DoAI)
      .op("DoFail", &Level45Work::DoFail);
}

}  // namespace game
