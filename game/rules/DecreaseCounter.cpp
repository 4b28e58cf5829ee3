/*
 * Watches the health on its own object every frame and, at the first frame with hp at 0 or below,
 * takes one off the EnemyCounter found on the Veltor_Script object. Clearing flag afterwards makes
 * the decrement happen once per start. If a needed component is missing, the flag stays set and
 * the next update tries again.
 */
#include "game/rules/DecreaseCounter.h"

#include <string>

#include "engine/core/App.h"
#include "engine/scene/GameObject.h"
#include "engine/store/PrefsStore.h"
#include "game/common/Keys.h"
#include "game/common/SceneNames.h"
#include "game/mission/shot/DamageReceiver.h"
#include "game/rules/EnemyCounter.h"
#include "game/rules/mission_initial_work.h"

namespace game {

using namespace eng;

// Each counter clears the score note when it starts, also one enabled late by a level script.
void DecreaseCounter::start() {
  auto& statics = app().statics<DecreaseCounterStatics>();
  statics.instance = this;
  statics.score_complete_check = false;
  flag = true;
}

void DecreaseCounter::update() {
  if (!flag) return;
  auto* health = get_component<DamageReceiver>();
  if (!health) {
    if (!reported_)
      log().error("DecreaseCounter on \"" + game_object().path() + "\": its enemy has no health component");
    reported_ = true;
    return;
  }
  if (health->hp > 0) return;
  // The score note is set before the decrement; EnemyCounter acts on it only while TotalEnemies is
  // still above 0.
  if (mission_initial_work* r = mission_initial_work::instance(app()))
    if (app().prefs().get_int(keys::total_score) >= r->score_required_val)
      app().statics<DecreaseCounterStatics>().score_complete_check = true;
  GameObject* veltor = app().find(names::Veltor_Script);
  EnemyCounter* counter = veltor ? veltor->get_component<EnemyCounter>() : nullptr;
  if (!counter) {
    if (!reported_)
      log().error("DecreaseCounter on \"" + game_object().path() + "\": no EnemyCounter on \"" +
                  std::string(names::Veltor_Script) + "\" to count this enemy's death");
    // reported_ is shared by both errors, so after either one the other is not logged.
    reported_ = true;
    return;
  }
  counter->TotalEnemies -= 1;
  flag = false;
}

void DecreaseCounter::describe(ClassBuilder<DecreaseCounter>& c) {
  c.static_field("instance", &DecreaseCounterStatics::instance)
      .static_field("score_complete_check", &DecreaseCounterStatics::score_complete_check)
      .field("flag", &DecreaseCounter::flag);
}

}  // namespace game
