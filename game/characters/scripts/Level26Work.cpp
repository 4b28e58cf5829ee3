/*
 * Runs two separate watches from update, each with its own latch. FlagForAfterStopWork waits for
 * the partner to stop, then DoNextWork prepares both men as targets and may schedule the walk
 * after the talk. flag is armed by a timer and waits for the enemy count to reach one, after which
 * MakeRun follows with a short delay.
 */
#include "game/characters/scripts/Level26Work.h"

#include <string>

#include "engine/core/App.h"
#include "engine/core/Reflect.h"
#include "engine/physics/Physics.h"
#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"
#include "game/characters/Behaviour_AI.h"
#include "game/characters/scripts/ScriptSupport.h"
#include "game/characters/setpieces/StopManForLevel26.h"
#include "game/common/Tags.h"
#include "game/mission/rifle/Gun.h"
#include "game/rules/mission_initial_work.h"

namespace game {

using namespace eng;

void Level26Work::start() {
  FlagForAfterStopWork = true;
  invoke("StartWalking", StartTimeToWalk);
  invoke("SetFlag", kArmDelay);
}

void Level26Work::SetFlag() { flag = true; }

void Level26Work::update() {
  if (FlagForAfterStopWork && scripts::mission_open(app()) && RealTarget2) {
    StopManForLevel26* stop = RealTarget2->get_component_in_children<StopManForLevel26>(true);
    // The stop component's flag reading false is the signal that he has stopped. While the
    // component cannot be found, the search is repeated on each update.
    if (stop && !stop->flag) {
      FlagForAfterStopWork = false;
      DoNextWork();
    }
  }
  if (flag) {
    std::optional<int> left = scripts::enemies_left(*this);
    if (left && *left == kRunAt) {
      // Dropped before scheduling; otherwise every update at a count of one would queue another
      // MakeRun.
      flag = false;
      invoke("MakeRun", kRunDelay);
    }
  }
}

void Level26Work::DoNextWork() {
  if (GameObject* rick = RealTarget1.get()) {
    // The capsule and the box are looked up separately, so having just one of them is enough.
    if (auto* capsule = rick->get_component_in_children<CapsuleCollider>(true)) capsule->set_enabled(true);
    if (auto* box = rick->get_component_in_children<BoxCollider>(true)) box->set_enabled(true);
  }
  // The shot reads the tag of the collider it hits, so his body and head turn with him.
  if (GameObject* partner = RealTarget2.get()) {
    partner->set_tag(std::string(tags::Criminal));
    for (Collider* part : partner->get_components_in_children<Collider>(true))
      if (!part->is_trigger) part->game_object().set_tag(std::string(tags::Criminal));
  }
  std::optional<int> left = scripts::enemies_left(*this);
  // With two left the walk is scheduled; with one left, or an unknown count, no walk follows.
  if (left && *left != kRunAt) invoke("StartWalkingAfterConversation", kConversation);
}

void Level26Work::MakeRun() {
  // Read when the delay is over, not when the man fell. If Active is false at that moment the run
  // is dropped for good, since flag was already cleared.
  if (!app().statics<GunStatics>().Active) return;
  if (mission_initial_work* rules = scripts::rules_for(*this, "run_fun")) rules->run_fun();
}

void Level26Work::StartWalkingAfterConversation() {
  // The mission may have closed, or either man fallen, during the ten seconds, so everything is
  // looked up afresh. Only the partner has a talking animation to end.
  if (!scripts::mission_open(app())) return;
  if (GameObject* rick = RealTarget1.get())
    if (auto* ai = rick->get_component<Behaviour_AI>()) ai->walk_fun();
  if (GameObject* partner = RealTarget2.get()) {
    scripts::set_anim_bool(*partner, "Talking", false);
    if (auto* ai = partner->get_component<Behaviour_AI>()) ai->walk_fun();
  }
}

void Level26Work::describe(ClassBuilder<Level26Work>& c) {
  c.field("RealTarget1", &Level26Work::RealTarget1)
      .field("RealTarget2", &Level26Work::RealTarget2)
      .field("StartTimeToWalk", &Level26Work::StartTimeToWalk)
      .field("FlagForAfterStopWork", &Level26Work::FlagForAfterStopWork)
      .field("flag", &Level26Work::flag)
      .op("StartWalking", &Level26Work::StartWalking)
      .op("SetFlag", &Level26Work::SetFlag)
      .op("MakeRun", &Level26Work::MakeRun)
      .op("StartWalkingAfterConversation", &Level26Work::StartWalkingAfterConversation)
      .op("DoAnimation", &Level26Work::DoAnimation);
}

}  // namespace game
