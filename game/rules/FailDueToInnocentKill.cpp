/*
 * Checks the health of its own object every frame and fails the mission when it runs out. A death
 * counts only while the stored mission, user and tutorial values are all 0. The tutorial object is
 * then hidden and GameStat's FailFun takes over, with flag keeping this to one report.
 */
#include "game/rules/FailDueToInnocentKill.h"

#include "engine/core/App.h"
#include "engine/scene/GameObject.h"
#include "engine/store/PrefsStore.h"
#include "game/common/Keys.h"
#include "game/common/SceneNames.h"
#include "game/mission/shot/DamageReceiver.h"  // the innocent's health
#include "game/rules/GameStat.h"
#include "game/rules/mission_briefing_script.h"

namespace game {

using namespace eng;

void FailDueToInnocentKill::start() {
  flag = true;
  if (!get_component<DamageReceiver>())
    log().error("FailDueToInnocentKill on '" + game_object().path() +
                "': no health component (DamageManager) to watch on this object");
}

void FailDueToInnocentKill::update() {
  if (!flag) return;
  auto* health = get_component<DamageReceiver>();
  if (!health || health->hp > 0) return;
  PrefsStore& prefs = app().prefs();
  // Only a first-time player's tutorial run fails this way.
  if (prefs.get_int(keys::level_num) != 0 || prefs.get_int(keys::user) != 0 ||
      prefs.get_int(keys::Tutorial_lvl1) != 0)
    return;
  // The briefing and its tutorial object are both optional; the mission fails without them too.
  if (mission_briefing_script* briefing = mission_briefing_script::instance(app()))
    if (briefing->tutorial_gameobject) briefing->tutorial_gameobject->set_active(false);
  GameObject* script = app().find(names::Veltor_Script);
  GameStat* stat = script ? script->get_component<GameStat>() : nullptr;
  if (stat) {
    stat->FailFun();
  } else {
    log().error("FailDueToInnocentKill on '" + game_object().path() +
                "': the innocent died but there is no GameStat on 'Veltor Script' to fail the mission");
  }
  // Cleared even when no GameStat was found, so the error above is logged once rather than every
  // frame.
  flag = false;
}

void FailDueToInnocentKill::describe(ClassBuilder<FailDueToInnocentKill>& c) {
  c.field("flag", &FailDueToInnocentKill::flag);
}

}  // namespace game
