#include "game/characters/scripts/Level41Work.h"

#include <optional>

#include "engine/core/App.h"
#include "engine/core/Reflect.h"
#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"
#include "game/characters/Behaviour_AI.h"
#include "game/characters/scripts/ScriptSupport.h"

namespace game {

using namespace eng;

namespace {

void run(const Ref<GameObject>& who) {
  if (!who) return;
  if (auto* ai = who->get_component<Behaviour_AI>()) ai->run_fun();
}

void halt(const Ref<GameObject>& who) {
  if (!who) return;
  if (auto* ai = who->get_component<Behaviour_AI>()) ai->halt_every_one();
}

}  // namespace

void Level41Work::start() { invoke("SetFlag", kArmDelay); }

void Level41Work::SetFlag() {
  flag = true;
  death_flag = true;
}

void Level41Work::update() {
  scripts::show_score_line(app());
  std::optional<int> left = scripts::enemies_left(*this);
  if (!left) return;
  if (flag && *left <= kFirstWaveAt) {
    flag = false;
    invoke("StartRun", kFirstWaveDelay);
  }
  if (death_flag && *left <= 0) {
    death_flag = false;
    invoke("StopRun", kStopDelay);
  }
}

void Level41Work::StartRun() {
  for (const auto* who : {&WhiteAssasin1, &WhiteAssasin2, &BlackAssasin1, &BlackAssasin2}) run(*who);
  invoke("Next3tartRun", kSecondWaveDelay);
}

void Level41Work::Next3tartRun() {
  for (const auto* who : {&WhiteAssasin3, &WhiteAssasin4, &WhiteAssasin5}) run(*who);
  invoke("Next3tartRun2", kThirdWaveDelay);
}

void Level41Work::Next3tartRun2() {
  for (const auto* who : {&BlackAssasin3, &BlackAssasin4, &BlackAssasin5}) run(*who);
}

void Level41Work::StopRun() {
  for (const auto* who : {&WhiteAssasin1, &WhiteAssasin2, &BlackAssasin1, &BlackAssasin2, &WhiteAssasin3,
                          &WhiteAssasin4, &WhiteAssasin5, &BlackAssasin3, &BlackAssasin4, &BlackAssasin5})
    halt(*who);
}

void Level41Work::describe(ClassBuilder<Level41Work>& c) {
  c.field("WhiteAssasin1", &Level41Work::WhiteAssasin1)
      .field("WhiteAssasin2", &Level41Work::WhiteAssasin2)
      .field("BlackAssasin1", &Level41Work::BlackAssasin1)
      .field("BlackAssasin2", &Level41Work::BlackAssasin2)
      .field("dummy", &Level41Work::dummy)
      .field("dummy2", &Level41Work::dummy2)
      .field("flag", &Level41Work::flag)
      .field("death_flag", &Level41Work::death_flag)
      .field("WhiteAssasin3", &Level41Work::WhiteAssasin3)
      .field("WhiteAssasin4", &Level41Work::WhiteAssasin4)
      .field("WhiteAssasin5", &Level41Work::WhiteAssasin5)
      .field("BlackAssasin3", &Level41Work::BlackAssasin3)
      .field("BlackAssasin4", &Level41Work::BlackAssasin4)
      .field("BlackAssasin5", &Level41Work::BlackAssasin5)
      .op("SetFlag", &Level41Work::SetFlag)
      .op("StartRun", &Level41Work::StartRun)
      .op("Next3tartRun", &Level41Work::Next3tartRun)
      .op("Next3tartRun2", &Level41Work::Next3tartRun2)
      .op("StopRun", &Level41Work::StopRun);
}

}  // namespace game
