/*
 * Plays a timed sequence in which each step schedules the next by name: EnableTargetCar,
 * EnableTarget, MyFun, then myfun_2 and EnableTargetPath side by side, and last StartCarAgain.
 * Steps that test mission_open end the chain when the mission has closed, because they return
 * before scheduling anything. target_on_ground is the state left for others to read, through the
 * shared instance set in start.
 */
#include "game/characters/scripts/Level22Work.h"

#include "engine/core/App.h"
#include "engine/core/Reflect.h"
#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"
#include "game/characters/Behaviour_AI.h"
#include "game/characters/scripts/ScriptSupport.h"
#include "game/rules/mission_initial_work.h"

namespace game {

using namespace eng;

Level22Work* Level22Work::instance(App& app) { return app.statics<Level22WorkStatics>().instance.get(); }

void Level22Work::start() {
  // Replaces whatever instance was stored before, so the component that started last is the one
  // readers get.
  app().statics<Level22WorkStatics>().instance = this;
  invoke("EnableTargetCar", TimeToEnableCar);
}

void Level22Work::EnableTargetCar() {
  if (!scripts::mission_open(app())) return;
  scripts::show(TargetCar.get(), true);
  invoke("EnableTarget", TimeToEnableTarget);
}

// Adds a fixed wait to the configured one: the halt comes TimeToEnableTarget plus 2 seconds after
// the car is shown.
void Level22Work::EnableTarget() { invoke("MyFun", kHaltDelay); }

void Level22Work::MyFun() {
  if (!scripts::mission_open(app())) return;
  if (mission_initial_work* rules = scripts::rules_for(*this, "halt_car_fun")) rules->halt_car_fun();
  // Both delays count from the halt: he appears after 1 second and walks after 2, so he is already
  // shown when his walk begins.
  invoke("myfun_2", kStepOutDelay);
  invoke("EnableTargetPath", kWalkDelay);
}

void Level22Work::myfun_2() {
  scripts::show(RealTarget.get(), true);
  target_on_ground = true;
}

// He follows his waypoints at whatever speed his agent has.
void Level22Work::EnableTargetPath() {
  if (!scripts::mission_open(app())) return;
  if (RealTarget) {
    scripts::set_anim_bool(*RealTarget, "Walk", true);
    if (auto* ai = RealTarget->get_component<Behaviour_AI>()) ai->walk = true;
  }
  // Outside the RealTarget test, so the car still drives on when he is gone. That is 2 seconds
  // after the walk step and 4 after the halt.
  invoke("StartCarAgain", kDriveOnDelay);
}

// Does not test mission_open again: once scheduled, the release of the car goes ahead even if the
// mission closes meanwhile.
void Level22Work::StartCarAgain() {
  if (mission_initial_work* rules = scripts::rules_for(*this, "halt_not_car_fun")) rules->halt_not_car_fun();
}

void Level22Work::describe(ClassBuilder<Level22Work>& c) {
  c.static_field("instance", &Level22WorkStatics::instance)
      .field("RealTarget", &Level22Work::RealTarget)
      .field("TargetCar", &Level22Work::TargetCar)
      .field("TimeToEnableCar", &Level22Work::TimeToEnableCar)
      .field("TimeToEnableTarget", &Level22Work::TimeToEnableTarget)
      .field("target_on_ground", &Level22Work::target_on_ground)
      .op("EnableTargetCar", &Level22Work::EnableTargetCar)
      .op("EnableTarget", &Level22Work::EnableTarget)
      .op("MyFun", &Level22Work::MyFun)
      .op("myfun_2", &Level22Work::myfun_2)
      .op("EnableTargetPath", &Level22Work::EnableTargetPath)
      .op("StartCarAgain", &Level22Work::StartCarAgain);
}

}  // namespace game
