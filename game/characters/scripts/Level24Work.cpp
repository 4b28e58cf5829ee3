/*
 * Polls the enemy count on every update and calls run_fun when it is exactly kRunAt. Polling
 * begins only after SetFlag has run, kArmDelay after start. flag serves as both the arming switch
 * and the one-shot latch.
 */
#include "game/characters/scripts/Level24Work.h"

#include "engine/core/App.h"
#include "engine/core/Reflect.h"
#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"
#include "game/characters/scripts/ScriptSupport.h"
#include "game/rules/mission_initial_work.h"

namespace game {

using namespace eng;

void Level24Work::start() { invoke("SetFlag", kArmDelay); }

void Level24Work::SetFlag() { flag = true; }

void Level24Work::update() {
  if (!flag) return;
  std::optional<int> left = scripts::enemies_left(*this);
  // An unknown count leaves flag set, so the test is repeated on the next update.
  if (!left || *left != kRunAt) return;
  // Cleared before the call, because the count may stay at three for many updates and run_fun
  // would otherwise be called on each of them.
  flag = false;
  if (mission_initial_work* rules = scripts::rules_for(*this, "run_fun")) rules->run_fun();
}

void Level24Work::describe(ClassBuilder<Level24Work>& c) {
  c.field("Cap", &Level24Work::Cap)
      .field("Green", &Level24Work::Green)
      .field("Grey", &Level24Work::Grey)
      .field("Red", &Level24Work::Red)
      .field("PathForCap", &Level24Work::PathForCap)
      .field("PathForGreen", &Level24Work::PathForGreen)
      .field("PathForGrey", &Level24Work::PathForGrey)
      .field("PathForRed", &Level24Work::PathForRed)
      .field("flag", &Level24Work::flag)
      .op("SetFlag", &Level24Work::SetFlag)
      .op("MakeRun", &Level24Work::MakeRun)
      .op("DoAnimation", &Level24Work::DoAnimation);
}

}  // namespace game
