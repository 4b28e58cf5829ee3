/*
 * Watches the enemy count from update and sets off two crowd reactions, one after the other, when
 * a single enemy is left. SetFlag arms the watch after a delay, and the first match disarms it.
 */
#include "game/characters/scripts/Level25Work.h"

#include "engine/core/App.h"
#include "engine/core/Reflect.h"
#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"
#include "game/characters/scripts/ScriptSupport.h"
#include "game/rules/mission_initial_work.h"

namespace game {

using namespace eng;

void Level25Work::start() { invoke("SetFlag", kArmDelay); }

void Level25Work::SetFlag() { flag = true; }

// Run first, then panic: whoever can do both ends up panicking in place.
void Level25Work::update() {
  if (!flag) return;
  std::optional<int> left = scripts::enemies_left(*this);
  if (!left || *left != kRunAt) return;
  flag = false;
  // One lookup serves both calls, so either both are made or neither is. flag is already down, so
  // a failed lookup is not repeated.
  mission_initial_work* rules = scripts::rules_for(*this, "run_fun and panic_fun");
  if (!rules) return;
  rules->run_fun();
  rules->panic_fun();
}

void Level25Work::describe(ClassBuilder<Level25Work>& c) {
  c.field("BodyGuard", &Level25Work::BodyGuard)
      .field("ManWithJacket", &Level25Work::ManWithJacket)
      .field("flag", &Level25Work::flag)
      .op("SetFlag", &Level25Work::SetFlag)
      .op("DoAnimation", &Level25Work::DoAnimation);
}

}  // namespace game
