/*
 * Puts a mission's index in the store, loads the mission scene, and reads the running mission's
 * outcome and enemy count from components on one named object.
 */
#include "app/MissionStart.h"

#include "engine/core/App.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/SceneManager.h"
#include "engine/store/PrefsStore.h"
#include "game/common/Keys.h"
#include "game/common/SceneNames.h"
#include "game/rules/EnemyCounter.h"
#include "game/rules/GameStat.h"

namespace app {

using namespace game;

void prepare_mission(eng::App& app, int mission, bool new_player) {
  eng::PrefsStore& p = app.prefs();
  p.set_int(keys::level_num, mission);
  p.set_int(keys::level_num1, mission);
  // For a new player the tutorial flags stay as the store has them; they are not cleared here.
  if (!new_player) {
    for (auto k : {keys::user, keys::Tutorial_lvl1, keys::Tutorial_lvl2, keys::Tutorial_lvl3})
      p.set_int(k, 1);
  }
}

bool start_mission(eng::App& app, int mission, bool new_player) {
  prepare_mission(app, mission, new_player);
  return app.scenes().load_now(names::MyLevels);
}

const char* mission_outcome(eng::App& app) {
  eng::GameObject* veltor = app.find(names::Veltor_Script);
  GameStat* stat = veltor ? veltor->get_component<GameStat>() : nullptr;
  // Completion is tested first, so it wins if both marks are set; without the object or its
  // GameStat the answer is "playing".
  if (stat && stat->a == 1) return "complete";
  if (stat && stat->flag_fail) return "failed";
  return "playing";
}

int enemies_left(eng::App& app) {
  eng::GameObject* veltor = app.find(names::Veltor_Script);
  EnemyCounter* counter = veltor ? veltor->get_component<EnemyCounter>() : nullptr;
  return counter ? counter->TotalEnemies : -1;
}

}  // namespace app
