/*
 * Watches a group of civilians and one enemy, and writes a single mission result. update() looks
 * for people who are gone, while the trigger starts a second path through wait_2() and wait_3()
 * that ends in the blast and a loss. Both paths report through report(), and the flags check and
 * temp keep the later one from writing over the earlier.
 */
#include "game/characters/scripts1/level_12.h"

#include "engine/core/App.h"
#include "engine/core/Reflect.h"
#include "engine/physics/Physics.h"
#include "engine/scene/GameObject.h"
#include "game/characters/watchers1/FirstGenerationWatcher.h"
#include "game/characters/watchers1/PersonSteps.h"
#include "game/characters/watchers1/level_12_failed.h"  // the bomb was hit
#include "game/common/Tags.h"
#include "game/common/UiSteps.h"

namespace game {

using namespace eng;

void level_12::start() {
  set_active(Explosion, false);
  set_active(Explosion_2, false);
  set_active(gun, false);
  check = true;
  temp = false;
  for (const auto& c : civil) set_agent(c.get(), false);
  // The size checks let a shorter list work: with three civilians, 0 and 2 get "talk", 1 gets
  // "cell_talk", and 3 and 4 are skipped.
  for (size_t i : {0u, 2u, 3u})
    if (i < civil.size()) set_flag(civil[i].get(), "talk");
  for (size_t i : {1u, 4u})
    if (i < civil.size()) set_flag(civil[i].get(), "cell_talk");
}

void level_12::report(bool complete) {
  // check stops the watching in update(), while temp tells a wait_3() still to come that the
  // result is out.
  check = false;
  temp = true;
  FirstGenerationWatcher::write_result(app(), complete);
}

void level_12::update() {
  if (!check) return;
  // Tested before the civilians, so if the enemy and a civilian are found gone in the same frame,
  // the win is written and temp blocks the loss.
  if (FirstGenerationWatcher::gone(civil_enemy) && !level_12_failed::statics(app()).hit_bomb && !temp)
    report(true);
  // The first civilian is not watched.
  for (size_t i = 1; i < civil.size(); ++i)
    if (FirstGenerationWatcher::gone(civil[i]) && !temp) report(false);
}

void level_12::on_trigger_enter(Collider& other) {
  if (!other.game_object().compare_tag(tags::civil_enemy)) return;
  set_active(gun, true);
  set_flag(civil_enemy.get(), "boom");
  set_agent(civil_enemy.get(), false);
  start_sequence("wait_2");
}

void level_12::replace_with_body(const Ref<GameObject>& person, const TemplateRef& body) {
  if (!person) return;
  // An empty template leaves no body, but the person is still hidden below.
  if (!body.empty()) app().spawn(body.path, person->position(), person->rotation());
  person->set_active(false);
}

Sequence level_12::wait_2() {
  co_await wait(kFuse);
  // Starts at 0, unlike the loop in update(), so the first civilian is replaced too. Bodies are
  // matched by index: with five civilians and three templates, the last two vanish without a body.
  for (size_t i = 0; i < civil.size(); ++i)
    replace_with_body(civil[i], i < civil_ragdols.size() ? civil_ragdols[i] : TemplateRef{});
  replace_with_body(civil_enemy, civil_enemy_ragdoll);
  set_active(Explosion, true);
  set_active(Explosion_2, true);
  start_sequence("wait_3");
}

// One result in all: a mission the player decided during the fuse stays decided.
Sequence level_12::wait_3() {
  // Three seconds of fuse and three here put the loss six seconds after the enemy's arrival.
  co_await wait(kAfterBlast);
  if (!temp) report(false);
}

void level_12::describe(ClassBuilder<level_12>& c) {
  using L = level_12;
  c.field("civil", &L::civil)
      .field("civil_ragdols", &L::civil_ragdols)
      .field("civil_enemy", &L::civil_enemy)
      .field("civil_enemy_ragdoll", &L::civil_enemy_ragdoll)
      .field("goal_1", &L::goal_1)
      .field("gun", &L::gun)
      .field("Explosion", &L::Explosion)
      .field("Explosion_2", &L::Explosion_2)
      .field("check", &L::check)
      .field("temp", &L::temp);
  c.op("wait_2", &L::wait_2).op("wait_3", &L::wait_3);
}

}  // namespace game
