/*
 * Holds two reactions that do not depend on each other. start sets a countdown of TimeToFailLevel
 * that ends in FailFunction, which makes everyone run if the enemy count is still full.
 * DoAnimation is not scheduled here; it is registered by name in describe and works from which
 * planner references have gone empty.
 */
#include "game/characters/scripts/Level21Work.h"

#include <array>

#include "engine/core/App.h"
#include "engine/core/Reflect.h"
#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"
#include "game/characters/scripts/ScriptSupport.h"
#include "game/rules/mission_initial_work.h"

namespace game {

using namespace eng;

void Level21Work::start() {
  invoke("SetFlag", kArmDelay);
  invoke("FailFunction", TimeToFailLevel);
}

void Level21Work::SetFlag() { flag = true; }

void Level21Work::FailFunction() {
  std::optional<int> left = scripts::enemies_left(*this);
  // An unknown count is treated like a wrong one: nothing happens. With one planner down the count
  // is 2, so the timer runs out without effect.
  if (!left || *left != kAllThree || !scripts::mission_open(app())) return;
  if (mission_initial_work* rules = scripts::rules_for(*this, "run_fun")) rules->run_fun();
}

void Level21Work::DoAnimation() {
  const std::array<GameObject*, 3> planners{Fat.get(), Black.get(), Blue.get()};
  for (size_t fallen = 0; fallen < planners.size(); ++fallen) {
    // An empty reference marks a fallen planner. If only Black is gone, the body runs for fallen =
    // 1 and makes Fat and Blue nervous. With two gone it runs twice and sets the same values
    // again; with none gone it does nothing.
    if (planners[fallen]) continue;
    for (GameObject* other : planners)
      if (other) scripts::set_anim_bool(*other, "Nervous", true);
    for (GameObject* bystander : {Ch1.get(), Ch2.get()})
      if (bystander) scripts::set_anim_bool(*bystander, "Run", true);
    scripts::show(PathFor1Ch.get(), true);
  }
}

void Level21Work::describe(ClassBuilder<Level21Work>& c) {
  c.field("Fat", &Level21Work::Fat)
      .field("Black", &Level21Work::Black)
      .field("Blue", &Level21Work::Blue)
      .field("Ch1", &Level21Work::Ch1)
      .field("Ch2", &Level21Work::Ch2)
      .field("PathForFat", &Level21Work::PathForFat)
      .field("PathForBlack", &Level21Work::PathForBlack)
      .field("PathForBlue", &Level21Work::PathForBlue)
      .field("PathFor1Ch", &Level21Work::PathFor1Ch)
      .field("flag", &Level21Work::flag)
      .field("TimeToFailLevel", &Level21Work::TimeToFailLevel)
      .op("SetFlag", &Level21Work::SetFlag)
      .op("FailFunction", &Level21Work::FailFunction)
      .op("DoAnimation", &Level21Work::DoAnimation);
}

}  // namespace game
