/*
 * Tells the failure watchers whether the mission is still open, from the rifle's last outcome code
 * and the outcome controller's own state. The code is read first, so a decisive shot counts even
 * before the controller has recorded anything.
 */
#include "game/characters/watchers/WatcherOutcome.h"

#include <string>

#include "engine/core/App.h"
#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"
#include "game/common/SceneNames.h"
#include "game/mission/rifle/Gun.h"
#include "game/rules/GameStat.h"

namespace game {

using namespace eng;

namespace {

// Outcome codes of the rifle's last decisive shot that settle the mission.
constexpr int kDecisiveKill = 1;
constexpr int kShotFailed = 2;
constexpr int kGrantedKill = 4;

GameStat* outcome_on_veltor(App& app) {
  GameObject* script = app.find(names::Veltor_Script);
  return script ? script->get_component<GameStat>() : nullptr;
}

}  // namespace

bool mission_decided(App& app) {
  const GunStatics& gun = app.statics<GunStatics>();
  // Any other code, 3 for instance, leaves the answer to the controller.
  if (gun.Var1 == kDecisiveKill || gun.Var1 == kShotFailed || gun.Var1 == kGrantedKill) return true;
  GameStat* stat = outcome_on_veltor(app);
  // This fallback serves direct callers; undecided_outcome() has already found the controller on
  // the script object before it asks.
  if (!stat) stat = GameStat::instance(app);
  // With no controller at all the mission counts as undecided.
  return stat && (stat->flag_fail || stat->a == 1);
}

GameStat* undecided_outcome(const Component& watcher, std::string_view op) {
  GameStat* stat = outcome_on_veltor(watcher.app());
  if (!stat) {
    watcher.log().error(std::string(watcher.class_name()) + "." + std::string(op) + " on \"" +
                        watcher.game_object().path() +
                        "\": no GameStat on \"Veltor Script\"; the mission is not failed");
    return nullptr;
  }
  // An already decided mission gives null without a log line, unlike the missing controller above.
  return mission_decided(watcher.app()) ? nullptr : stat;
}

}  // namespace game
