/*
 * Calls panic_fun once, when an object with the expected name enters the trigger. start arms flag
 * and the first matching entry clears it, so later entries are ignored.
 */
#include "game/characters/scripts/Level19Script.h"

#include "engine/core/App.h"
#include "engine/core/Reflect.h"
#include "engine/physics/Physics.h"
#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"
#include "game/characters/scripts/ScriptSupport.h"
#include "game/rules/mission_initial_work.h"

namespace game {

using namespace eng;

void Level19Script::start() { flag = true; }

void Level19Script::on_trigger_enter(Collider& other) {
  if (!flag || other.game_object().name() != kRealTarget) return;
  if (mission_initial_work* rules = scripts::rules_for(*this, "panic_fun")) rules->panic_fun();
  // Cleared even when no rules object was found, so a failed lookup is not tried again.
  flag = false;
}

void Level19Script::describe(ClassBuilder<Level19Script>& c) {
  c.field("Enemy", &Level19Script::Enemy)
      .field("EnemyPath", &Level19Script::EnemyPath)
      .field("flag", &Level19Script::flag);
}

}  // namespace game
