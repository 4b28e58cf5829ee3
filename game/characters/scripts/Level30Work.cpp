/*
 * Turns the number of enemies left into timed steps: ten characters break into a run in three
 * groups, and all are halted once nobody is left. Nothing happens until SetFlag arms both flags a
 * second after the start. Each flag is cleared when its step is queued, so one arming gives one
 * run and one halt. follow_the_count queues only the first wave; each wave then queues the next by
 * the name under which describe registers it.
 */
#include "game/characters/scripts/Level30Work.h"

#include "engine/core/App.h"
#include "engine/core/Reflect.h"
#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"
#include "game/characters/Behaviour_AI.h"
#include "game/characters/scripts/ScriptSupport.h"

namespace game {

using namespace eng;

void Level30Work::start() { invoke("SetFlag", kArmDelay); }

void Level30Work::SetFlag() {
  flag = true;
  death_flag = true;
}

void Level30Work::update() {
  if (!flag && !death_flag) return;
  follow_the_count();
}

void Level30Work::follow_the_count() {
  std::optional<int> left = scripts::enemies_left(*this);
  // Without a count both flags stay armed, and the next update tries again.
  if (!left) return;
  // At or below, not equal: with the default of 4, a count that drops from 5 straight to 3 still
  // starts the waves.
  if (flag && *left <= first_wave_at_) {
    // Cleared before queuing, or every later update would queue the first wave again.
    flag = false;
    invoke("StartRun", kFirstWaveDelay);
  }
  if (death_flag && *left <= 0) {
    death_flag = false;
    invoke("StopRun", kStopDelay);
  }
}

void Level30Work::run(std::initializer_list<GameObject*> who) {
  for (GameObject* g : who)
    if (g)
      if (auto* ai = g->get_component<Behaviour_AI>()) ai->run_fun();
}

void Level30Work::StartRun() {
  run({WhiteAssasin1.get(), WhiteAssasin2.get(), BlackAssasin1.get(), BlackAssasin2.get()});
  // Counted from the moment the threshold is met, the waves run at 1 s, 3 s (1 + 2) and 8 s (3 +
  // 5).
  invoke("Next3tartRun", kSecondWaveDelay);
}

void Level30Work::Next3tartRun() {
  run({WhiteAssasin3.get(), WhiteAssasin4.get(), WhiteAssasin5.get()});
  invoke("Next3tartRun2", kThirdWaveDelay);
}

void Level30Work::Next3tartRun2() { run({BlackAssasin3.get(), BlackAssasin4.get(), BlackAssasin5.get()}); }

void Level30Work::StopRun() {
  for (GameObject* g : {WhiteAssasin1.get(), WhiteAssasin2.get(), BlackAssasin1.get(), BlackAssasin2.get(),
                        WhiteAssasin3.get(), WhiteAssasin4.get(), WhiteAssasin5.get(), BlackAssasin3.get(),
                        BlackAssasin4.get(), BlackAssasin5.get()})
    if (g)
      if (auto* ai = g->get_component<Behaviour_AI>()) ai->halt_every_one();
}

void Level30Work::describe(ClassBuilder<Level30Work>& c) {
  c.field("WhiteAssasin1", &Level30Work::WhiteAssasin1)
      .field("WhiteAssasin2", &Level30Work::WhiteAssasin2)
      .field("BlackAssasin1", &Level30Work::BlackAssasin1)
      .field("BlackAssasin2", &Level30Work::BlackAssasin2)
      .field("dummy", &Level30Work::dummy)
      .field("dummy2", &Level30Work::dummy2)
      .field("flag", &Level30Work::flag)
      .field("death_flag", &Level30Work::death_flag)
      .field("WhiteAssasin3", &Level30Work::WhiteAssasin3)
      .field("WhiteAssasin4", &Level30Work::WhiteAssasin4)
      .field("WhiteAssasin5", &Level30Work::WhiteAssasin5)
      .field("BlackAssasin3", &Level30Work::BlackAssasin3)
      .field("BlackAssasin4", &Level30Work::BlackAssasin4)
      .field("BlackAssasin5", &Level30Work::BlackAssasin5)
      .op("SetFlag", &Level30Work::SetFlag)
      .op("StartRun", &Level30Work::StartRun)
      .op("Next3tartRun", &Level30Work::Next3tartRun)
      .op("Next3tartRun2", &Level30Work::Next3tartRun2)
      .op("StopRun", &Level30Work::StopRun);
}

}  // namespace game
