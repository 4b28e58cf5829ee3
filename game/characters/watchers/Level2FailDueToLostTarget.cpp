/*
 * Runs a time limit on the mission: start checks the settings and books two calls, the warning and
 * the deadline. At the deadline MyFun fails the mission if the target is still set, no fail panel
 * is up, and the gun's shared state and mission_decided allow it. On one mission it can also play
 * the agent's death and the target's run.
 */
#include "game/characters/watchers/Level2FailDueToLostTarget.h"

#include <algorithm>
#include <string>
#include <vector>

#include "engine/anim/Animator.h"  // the agent's death and the target's run
#include "engine/core/App.h"
#include "engine/core/Reflect.h"
#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"
#include "engine/store/PrefsStore.h"
#include "game/characters/watchers/WatcherOutcome.h"
#include "game/common/Keys.h"
#include "game/common/SceneNames.h"
#include "game/mission/rifle/Gun.h"
#include "game/rules/GameStat.h"

namespace game {

using namespace eng;

void Level2FailDueToLostTarget::start() {
  // The warning waits hidden until its moment, so it is looked up whether shown or not.
  std::vector<GameObject*> warnings = app().find_all_named(kWarningImage);
  // If several objects carry the name the first is taken; if none does, the reference stays null
  // and MyFun2 shows nothing.
  WarningImage = warnings.empty() ? nullptr : warnings.front();
  if (!Target) {
    log().error("Level2FailDueToLostTarget on \"" + game_object().path() +
                "\": no Target to watch; the time limit does not run");
    return;
  }
  // Written as a negated comparison so that a NaN is turned away along with zero and negative
  // values.
  if (!(FailureTime > 0)) {
    log().error("Level2FailDueToLostTarget on \"" + game_object().path() + "\": FailureTime is " +
                std::to_string(FailureTime) + ", expected above 0; the time limit does not run");
    return;
  }
  invoke("MyFun", FailureTime);
  // The warning shares the deadline's starting point, so changing FailureTime moves both in
  // proportion.
  invoke("MyFun2", FailureTime / kWarningFraction);
}

void Level2FailDueToLostTarget::MyFun2() {
  int level = app().prefs().get_int(keys::level_num);
  // Missions listed in kNoWarning get no warning, but their deadline still runs.
  if (std::find(std::begin(kNoWarning), std::end(kNoWarning), level) != std::end(kNoWarning)) return;
  if (WarningImage) WarningImage->set_active(true);
}

void Level2FailDueToLostTarget::MyFun() {
  const GunStatics& gun = app().statics<GunStatics>();
  GameStat* stat = GameStat::instance(app());
  // A panel switched on under a hidden parent does not count as up.
  bool panel_up = stat && stat->FailPanel && stat->FailPanel->active_in_hierarchy();
  // The bullet camera already carries a decisive shot, or the mission was decided otherwise.
  if (Target && stat && !panel_up && gun.Active && gun.dummyVar == 0 && !mission_decided(app())) {
    stat->FailFun2_new();
    log().info("wow");
  }
  // Logged only while there is a target; without one there was nothing to fail.
  if (!stat && Target)
    log().error("Level2FailDueToLostTarget.MyFun on \"" + game_object().path() +
                "\": no outcome controller is up; the mission is not failed");
  // Tested apart from the failure above, so the scene can play even when no failure was reported.
  if (gun.Var1 == 0 && app().prefs().get_int(keys::level_num) == kAgentMission) agent_dies_target_runs();
}

// The objects are looked up by name when the deadline falls, and the two halves are independent: a
// missing agent does not keep the target from running.
void Level2FailDueToLostTarget::agent_dies_target_runs() {
  if (GameObject* agent = app().find(kOldMan))
    if (auto* anim = agent->get_component<Animator>()) anim->set_bool("Die", true);
  if (GameObject* target = app().find(kCapTarget)) {
    if (auto* anim = target->get_component<Animator>()) anim->set_bool("Run", true);
    // Only the first child is switched on as the path. The conditional guards against a missing
    // parent, and the target's run animation has been set by then either way.
    GameObject* paths = app().find(names::Paths_Run);
    if (GameObject* path = paths ? paths->child(0) : nullptr)
      path->set_active(true);
    else
      log().warning("Level2FailDueToLostTarget.MyFun: no \"Paths Run\" with a first path; \"" +
                    std::string(kCapTarget) + "\" runs on the spot");
  }
}

void Level2FailDueToLostTarget::describe(ClassBuilder<Level2FailDueToLostTarget>& c) {
  using L = Level2FailDueToLostTarget;
  c.field("FailureTime", &L::FailureTime).field("Target", &L::Target).field("WarningImage", &L::WarningImage);
  c.op("MyFun", &L::MyFun).op("MyFun2", &L::MyFun2);
}

}  // namespace game
