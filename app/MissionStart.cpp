#include "app/MissionStart.h"

#include "engine/core/App.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/SceneManager.h"
#include "engine/store/PrefsStore.h"
#include "game/common/Calls.h"
#include "game/common/Keys.h"
#include "game/common/SceneNames.h"

namespace app {

using namespace game;

void prepare_mission(eng::App& app, int mission, bool new_player) {
  eng::PrefsStore& p = app.prefs();
  p.set_int(keys::level_num, mission);
  p.set_int(keys::level_num1, mission);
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
  if (get_field_as<int>(veltor, "GameStat", "a").value_or(0) == 1) return "complete";
  if (get_field_as<bool>(veltor, "GameStat", "flag_fail").value_or(false)) return "failed";
  return "playing";
}

int enemies_left(eng::App& app) {
  eng::GameObject* veltor = app.find(names::Veltor_Script);
  return get_field_as<int>(veltor, "EnemyCounter", "TotalEnemies").value_or(-1);
}

}  // namespace app
