/*
 * Stages a mission around one gunman and a group of civilians. Entry of the gunman's tag into the
 * trigger starts wait(), which sends the civilians running and then hands over to wait_1() for the
 * gunman. The timed steps only move people; the outcome rests on the persons listed in rules().
 */
#include "game/characters/watchers1/level_4_failed.h"

#include "engine/core/Reflect.h"
#include "engine/physics/Physics.h"
#include "engine/scene/GameObject.h"
#include "game/characters/watchers1/PersonSteps.h"
#include "game/common/Tags.h"
#include "game/common/UiSteps.h"

namespace game {

using namespace eng;

void level_4_failed::start() {
  FirstGenerationWatcher::start();
  set_active(gun, false);
  for (const auto& c : civil) set_agent(c.get(), false);
  if (!civil.empty()) set_flag(civil[0].get(), "talk");
  if (civil.size() > 1) set_flag(civil[1].get(), "cell_talk");
}

std::vector<FirstGenerationWatcher::Rule> level_4_failed::rules() const {
  // One person gone is enough for this loss. Index 0 is left out, so with three civilians only 1
  // and 2 count. The list points into civil, so resizing that vector would leave the pointers
  // dangling.
  Rule lost{{}, false, false};
  for (size_t i = 1; i < civil.size(); ++i) lost.persons.push_back(&civil[i]);
  return {Rule{{&civil_enemy}, false, true}, lost};
}

// The gunman reaching the group writes no result: the civilians flee and he runs.
void level_4_failed::on_trigger_enter(Collider& other) {
  if (!other.game_object().compare_tag(tags::civil_enemy)) return;
  set_active(gun, true);
  set_flag(civil_enemy.get(), "draw_gun");
  set_agent(civil_enemy.get(), false);
  start_sequence("wait");
}

Sequence level_4_failed::wait() {
  co_await eng::wait(kFleeDelay);
  for (const auto& c : civil) {
    set_agent(c.get(), true);
    fire_trigger(c.get(), "turn_run_0");
  }
  start_sequence("wait_1");
}

Sequence level_4_failed::wait_1() {
  // Counted from the civilians' flight, so the gunman runs 3 + 5 = 8 seconds after his entry.
  co_await eng::wait(kGunmanRunDelay);
  fire_trigger(civil_enemy.get(), "turn_run_0");
  set_agent(civil_enemy.get(), true);
}

void level_4_failed::describe(ClassBuilder<level_4_failed>& c) {
  using L = level_4_failed;
  c.base<FirstGenerationWatcher>();
  c.field("civil", &L::civil)
      .field("civil_enemy", &L::civil_enemy)
      .field("goal_1", &L::goal_1)
      .field("gun", &L::gun);
  c.op("wait", &L::wait).op("wait_1", &L::wait_1);
}

}  // namespace game
