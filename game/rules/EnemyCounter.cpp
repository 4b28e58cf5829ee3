#include "game/rules/EnemyCounter.h"

#include <string>

#include "engine/core/App.h"
#include "engine/scene/GameObject.h"
#include "engine/services/Services.h"  // the first mission's completion event
#include "engine/store/PrefsStore.h"
#include "game/common/Keys.h"
#include "game/mission/rifle/Gun.h"
#include "game/rules/DecreaseCounter.h"
#include "game/rules/GameStat.h"
#include "game/rules/MissionTable.h"
#include "game/rules/mission_initial_work.h"

namespace game {

using namespace eng;

EnemyCounter* EnemyCounter::instance(App& app) { return app.statics<EnemyCounterStatics>().instance.get(); }

void EnemyCounter::on_create() {
  app().statics<EnemyCounterStatics>().instance = this;
  if (auto n = missions::enemy_count(app().prefs().get_int(keys::level_num))) TotalEnemies = *n;
}

void EnemyCounter::start() { flag = true; }

void EnemyCounter::complete() {
  if (auto* stat = get_component<GameStat>()) {
    stat->CompleteFun();
    return;
  }
  log().error("EnemyCounter on \"" + game_object().path() +
              "\": the mission is complete but there is no GameStat on this object to end it");
}

void EnemyCounter::set_tutorial_flags(int mission_index) {
  PrefsStore& prefs = app().prefs();
  if (prefs.get_int(keys::Tutorial_lvl3) != 0) return;
  if (mission_index == 0) {
    prefs.set_int(keys::Tutorial_lvl1, 1);
    prefs.set_int(keys::user, 1);
    prefs.set_int(keys::Tutorial, 1);
    app().system<Services>().analytics().send("Level_1_complete_v42", {{"complete", 1}});
  } else if (mission_index == 1) {
    prefs.set_int(keys::Tutorial_lvl2, 1);
  } else if (mission_index == 2) {
    prefs.set_int(keys::Tutorial_lvl3, 1);
  }
}

bool EnemyCounter::objective_met(const mission_initial_work& r) const {
  App& a = app();
  const GunStatics& gun = a.statics<GunStatics>();
  int heads = gun.HeadshotCounter;
  int running = gun.running_killing_counter;
  // The rifle is idle once its decisive shot has been fired.
  bool idle = !gun.Active;
  if (r.headshot && r.running_killing)
    // Equality, not "at least": one head shot too many leaves the mission open.
    return heads == r.head_shot_range && idle && running == r.running_killing_number;
  if (r.headshot && r.head_shot_char_specfic)
    return a.prefs().get_string(keys::person) == r.head_shot_char_name;
  if (r.headshot) return heads >= r.head_shot_range;
  if (r.running_killing) return idle && running >= r.running_killing_number;
  return true;
}

void EnemyCounter::update() {
  mission_initial_work* r = mission_initial_work::instance(app());
  if (!r) return;
  if (r->score_based_level_check && TotalEnemies > 0) {
    if (flag && app().statics<DecreaseCounterStatics>().score_complete_check) {
      r->halt_everyone();
      flag = false;
      complete();
    }
    return;
  }
  if (TotalEnemies > 0) return;
  if (!flag) return;
  flag = false;

  PrefsStore& prefs = app().prefs();
  // The tutorial flags follow the last kill even where the objective below is not met.
  set_tutorial_flags(prefs.get_int(keys::level_num));
  if (r->score_based_level_check) {
    // A score mission whose enemies all died short of the score stays open for good.
    if (prefs.get_int(keys::total_score) >= r->score_required_val) complete();
    return;
  }
  // When the rifle's counters fall short the counter neither completes nor fails the mission;
  // the failure comes from the shot.
  if (objective_met(*r)) complete();
}

void EnemyCounter::describe(ClassBuilder<EnemyCounter>& c) {
  c.static_field("instance", &EnemyCounterStatics::instance)
      .field("TotalEnemies", &EnemyCounter::TotalEnemies)
      .field("flag", &EnemyCounter::flag);
}

}  // namespace game
