/*
 * Holds a mission's lists of objects and characters and applies group commands to them. freeze
 * stops or releases the mission around the briefing, the indicator methods handle target and
 * head-shot markers, and the remaining orders walk a list and pass a command to the characters'
 * Behaviour_AI. Those orders share two helpers, behaviour_of and living, which log a character
 * that lacks the needed component and leave it out. Other code reaches the component through the
 * shared instance set at creation.
 */
#include "game/rules/mission_initial_work.h"

#include <algorithm>
#include <string>

#include "engine/anim/Animator.h"  // characters' animation, frozen with the briefing
#include "engine/core/App.h"
#include "engine/indicator/IndicatorSystem.h"  // target markers
#include "engine/nav/NavAgent.h"               // characters' navigation, frozen with the briefing
#include "engine/scene/GameObject.h"
#include "engine/store/PrefsStore.h"
#include "game/characters/Behaviour_AI.h"
#include "game/characters/vehicles/RotateTyre.h"  // the tyres of mission 17, frozen with the briefing
#include "game/common/Keys.h"
#include "game/mission/shot/DamageReceiver.h"

namespace game {

using namespace eng;

mission_initial_work* mission_initial_work::instance(App& app) {
  return app.statics<mission_initial_workStatics>().instance.get();
}

// A component created later replaces the earlier one, so instance() gives the rules of the level
// spawned last.
void mission_initial_work::on_create() { app().statics<mission_initial_workStatics>().instance = this; }

Behaviour_AI* mission_initial_work::behaviour_of(GameObject& character, const char* order) const {
  auto* b = character.get_component<Behaviour_AI>();
  // The order's name serves the log alone. Nothing remembers the report, so the same character is
  // logged again at the next order.
  if (!b)
    log().error(std::string("mission_initial_work.") + order + ": \"" + character.path() +
                "\" has no Behaviour_AI; it is left out of the order");
  return b;
}

// Only an hp of exactly 0 counts as dead. A missing health component is logged and also gives
// false, so callers for which that is normal, such as the vehicle orders, must not use this.
bool mission_initial_work::living(GameObject& character, const char* order) const {
  auto* health = character.get_component<DamageReceiver>();
  if (!health) {
    log().error(std::string("mission_initial_work.") + order + ": \"" + character.path() +
                "\" has no health component; it is left out of the order");
    return false;
  }
  return health->hp != 0;
}

// ---- freeze around the briefing ----

void mission_initial_work::freeze(bool live) {
  // The level objects are switched off whole, while the humans below lose only their animation and
  // navigation, so they stay in the scene and stand still.
  for (auto& obj : objects_of_levels)
    if (obj) obj->set_active(live);
  for (auto& h : humans) {
    if (!h) continue;
    if (auto* anim = h->get_component<Animator>()) anim->set_enabled(live);
    if (auto* agent = h->get_component<NavAgent>()) agent->set_enabled(live);
  }
  // The tyres are driven by RotateTyre rather than an Animator, so the loop above does not stop
  // them. In other missions they are left alone, even if set.
  if (app().prefs().get_int(keys::level_num1) == kTyreMission) {
    for (auto& tyre : {tyrelvl17_1, tyrelvl17_2})
      if (tyre)
        if (auto* spin = tyre->get_component<RotateTyre>()) spin->set_enabled(live);
  }
  // Records the latest state: false while frozen, true once released.
  disable_enable_bool = live;
}

void mission_initial_work::disableNewGameObject() {
  freeze(false);
  // Part of the freeze, so a caller that wants these indicators during the briefing has to show
  // them afterwards, as mission_init_work in the briefing does.
  headshot_indicator_hide();
}

// Leaves the head-shot indicators as they are; the caller hides them when needed.
void mission_initial_work::enableNewGameObject() { freeze(true); }
void mission_initial_work::initial_behaviours() { disableNewGameObject(); }
void mission_initial_work::initial_behaviours_redo() { enableNewGameObject(); }

// ---- target indicators ----

void mission_initial_work::fill_indicators(const char* op) {
  // Pairs the lists by position and stops at the shorter one. With 3 indicators and 2 humans, the
  // first two are filled, the third keeps its value and an error is logged. Extra humans get no
  // marker and no message.
  size_t n = std::min(indicator.size(), humans.size());
  if (n < indicator.size())
    log().error(std::string("mission_initial_work.") + op + " on \"" + game_object().path() +
                "\": " + std::to_string(indicator.size()) + " indicators but only " +
                std::to_string(humans.size()) + " humans; the extra indicators stay empty");
  for (size_t i = 0; i < n; ++i) {
    GameObject* h = humans[i].get();
    // The marker is the human's first child, so the order of a character's children matters. A
    // human already removed gives null, which the loops over indicator skip.
    indicator[i] = h ? h->child(0) : nullptr;
  }
}

void mission_initial_work::indicator_work_fun() {
  if (!indicator_bool) return;
  fill_indicators("indicator_work_fun");
  // Mission 0 with Tutorial_lvl1 at 0 leaves the markers off. Mission 0 with a stored 1, or
  // mission 3 with any stored value, turns them on.
  level_ON = app().prefs().get_int(keys::level_num1);
  // A first-time player's tutorial mission turns its markers on at the zoom step instead.
  if (level_ON != 0 || app().prefs().get_int(keys::Tutorial_lvl1) != 0)
    for (auto& m : indicator)
      if (m) m->set_active(true);
  // Starts even when the markers were left off, because turn_on_indicator_for_tutorialvl1 shows
  // them later without starting the tracking itself.
  app().system<IndicatorSystem>().start_tracking();
}

void mission_initial_work::turn_on_indicator_for_tutorialvl1() {
  if (!indicator_bool) return;
  // Filled again instead of reusing the earlier result, so a human removed in the meantime drops
  // out.
  fill_indicators("turn_on_indicator_for_tutorialvl1");
  for (auto& m : indicator)
    if (m) m->set_active(true);
}

void mission_initial_work::turn_off_indicator_for_alllevels() {
  if (!indicator_bool) return;
  // Ends the tracking only; the marker objects are not deactivated here.
  app().system<IndicatorSystem>().stop_tracking();
}

void mission_initial_work::headshot_indicator_show() {
  // Without this flag both head-shot methods do nothing, so the briefing can call them for any
  // mission.
  if (!show_headshot_indicator_check) return;
  for (auto& m : head_shot_indicators)
    if (m) m->set_active(true);
}

void mission_initial_work::headshot_indicator_hide() {
  if (!show_headshot_indicator_check) return;
  for (auto& m : head_shot_indicators)
    if (m) m->set_active(false);
}

// ---- behaviour orders ----
// Each walks its list from first to last; characters removed after their death are skipped.

void mission_initial_work::run_fun() {
  // The checks run from left to right: can_run comes before living, so a character that cannot run
  // is passed over without a complaint about missing health.
  for (auto& c : all_humans)
    if (c)
      if (auto* b = behaviour_of(*c, "run_fun"); b && b->can_run && living(*c, "run_fun")) b->run_fun();
}

void mission_initial_work::panic_fun() {
  for (auto& c : all_humans)
    if (c)
      if (auto* b = behaviour_of(*c, "panic_fun"); b && b->can_getscared && living(*c, "panic_fun"))
        b->panic_fun();
}

void mission_initial_work::panic_fun_only_enemy() {
  // Gives the same panic command as panic_fun, but walks the enemy list, so characters listed only
  // in all_humans stay calm.
  for (auto& c : enemy)
    if (c)
      if (auto* b = behaviour_of(*c, "panic_fun_only_enemy");
          b && b->can_getscared && living(*c, "panic_fun_only_enemy"))
        b->panic_fun();
}

void mission_initial_work::shoot_at_player_fun() {
  for (auto& c : all_humans)
    if (c)
      if (auto* b = behaviour_of(*c, "shoot_at_player_fun");
          b && b->can_shoot && living(*c, "shoot_at_player_fun"))
        b->shoot_at_player();
}

void mission_initial_work::shoot_at_player_fun_2() {
  // Picks the same characters as shoot_at_player_fun and differs only in the Behaviour_AI command
  // it gives.
  for (auto& c : all_humans)
    if (c)
      if (auto* b = behaviour_of(*c, "shoot_at_player_fun_2");
          b && b->can_shoot && living(*c, "shoot_at_player_fun_2"))
        b->shoot_at_player_fun2();
}

void mission_initial_work::goback_fun() {
  // Here living comes before can_go_back, so an enemy without health is logged even if it could
  // not go back anyway.
  for (auto& c : enemy)
    if (c)
      if (auto* b = behaviour_of(*c, "goback_fun"); b && living(*c, "goback_fun") && b->can_go_back)
        b->goback_fun();
}

void mission_initial_work::halt_everyone() {
  // No ability flag is asked: whoever has a behaviour and is alive is halted.
  for (auto& c : all_humans)
    if (c)
      if (auto* b = behaviour_of(*c, "halt_everyone"); b && living(*c, "halt_everyone")) b->halt_every_one();
}

void mission_initial_work::halt_car_fun() {
  // Vehicles carry no health, so living would refuse them and log an error for each; it_is_vehicle
  // is the only filter.
  for (auto& c : enemy_vehicle)
    if (c)
      if (auto* b = behaviour_of(*c, "halt_car_fun"); b && b->it_is_vehicle) b->halt_car();
}

void mission_initial_work::halt_not_car_fun() {
  // The counterpart of halt_car_fun, with the same list and filter, so it reaches the same
  // vehicles.
  for (auto& c : enemy_vehicle)
    if (c)
      if (auto* b = behaviour_of(*c, "halt_not_car_fun"); b && b->it_is_vehicle) b->halt_not_car();
}

void mission_initial_work::wait_for_bullet_hit_fun() {
  for (auto& c : all_humans) {
    if (!c) continue;
    Behaviour_AI* b = behaviour_of(*c, "wait_for_bullet_hit_fun");
    if (!b) continue;
    // The one order that tolerates a character without health: vehicles have none.
    auto* health = c->get_component<DamageReceiver>();
    // Health is read directly instead of through living, which would log an error for a vehicle. A
    // person with hp 0 gets no order; a vehicle without health gets it from the next check alone.
    if (health && health->hp != 0) b->wait_for_bullet_fun();
    // A living vehicle is told twice; the freeze is idempotent.
    if (b->it_is_vehicle) b->wait_for_bullet_fun();
  }
}

void mission_initial_work::passive_enemy_death_fun() {
  for (auto& c : pasive_enemy) {
    if (!c) continue;
    Behaviour_AI* b = behaviour_of(*c, "passive_enemy_death_fun");
    // Both components are required before the choice below, so a passive enemy that is already
    // dead is not told to die again.
    if (!b || !living(*c, "passive_enemy_death_fun")) continue;
    // Exactly one of the two deaths is ordered for a character: the flag selects the one tied to
    // the target, and without it the plain passive death is used.
    if (b->can_die_with_passive)
      b->death_target_with_passive_fun();
    else
      b->passive_enemy_death_fun();
  }
}

void mission_initial_work::describe(ClassBuilder<mission_initial_work>& c) {
  c.static_field("instance", &mission_initial_workStatics::instance)
      .field("disable_enable_bool", &mission_initial_work::disable_enable_bool)
      .field("objects_of_levels", &mission_initial_work::objects_of_levels)
      .field("humans", &mission_initial_work::humans)
      .field("tyrelvl17_1", &mission_initial_work::tyrelvl17_1)
      .field("tyrelvl17_2", &mission_initial_work::tyrelvl17_2)
      .field("indicator_bool", &mission_initial_work::indicator_bool)
      .field("indicator", &mission_initial_work::indicator)
      .field("head_shot_indicators", &mission_initial_work::head_shot_indicators)
      .field("level_ON", &mission_initial_work::level_ON)
      .field("cars", &mission_initial_work::cars)
      .field("pedestrians", &mission_initial_work::pedestrians)
      .field("pasive_enemy", &mission_initial_work::pasive_enemy)
      .field("enemy", &mission_initial_work::enemy)
      .field("all_humans", &mission_initial_work::all_humans)
      .field("enemy_vehicle", &mission_initial_work::enemy_vehicle)
      .field("show_headshot_indicator_check", &mission_initial_work::show_headshot_indicator_check)
      .field("headshot", &mission_initial_work::headshot)
      .field("head_shot_range", &mission_initial_work::head_shot_range)
      .field("running_killing", &mission_initial_work::running_killing)
      .field("running_killing_number", &mission_initial_work::running_killing_number)
      .field("bullet_check", &mission_initial_work::bullet_check)
      .field("bullets_check_number", &mission_initial_work::bullets_check_number)
      .field("head_shot_char_specfic", &mission_initial_work::head_shot_char_specfic)
      .field("head_shot_char_name", &mission_initial_work::head_shot_char_name)
      .field("score_based_level_check", &mission_initial_work::score_based_level_check)
      .field("score_required_val", &mission_initial_work::score_required_val)
      .field("show_bullet_lost_img", &mission_initial_work::show_bullet_lost_img);
  // Two pairs of these names do the same work: initial_behaviours freezes like
  // disableNewGameObject, and initial_behaviours_redo releases like enableNewGameObject. A change
  // to freeze reaches all four.
  c.op("disableNewGameObject", &mission_initial_work::disableNewGameObject)
      .op("enableNewGameObject", &mission_initial_work::enableNewGameObject)
      .op("initial_behaviours", &mission_initial_work::initial_behaviours)
      .op("initial_behaviours_redo", &mission_initial_work::initial_behaviours_redo)
      .op("indicator_work_fun", &mission_initial_work::indicator_work_fun)
      .op("turn_on_indicator_for_tutorialvl1", &mission_initial_work::turn_on_indicator_for_tutorialvl1)
      .op("turn_off_indicator_for_alllevels", &mission_initial_work::turn_off_indicator_for_alllevels)
      .op("headshot_indicator_show", &mission_initial_work::headshot_indicator_show)
      .op("headshot_indicator_hide", &mission_initial_work::headshot_indicator_hide)
      .op("run_fun", &mission_initial_work::run_fun)
      .op("panic_fun", &mission_initial_work::panic_fun)
      .op("panic_fun_only_enemy", &mission_initial_work::panic_fun_only_enemy)
      .op("shoot_at_player_fun", &mission_initial_work::shoot_at_player_fun)
      .op("shoot_at_player_fun_2", &mission_initial_work::shoot_at_player_fun_2)
      .op("goback_fun", &mission_initial_work::goback_fun)
      .op("halt_everyone", &mission_initial_work::halt_everyone)
      .op("halt_car_fun", &mission_initial_work::halt_car_fun)
      .op("halt_not_car_fun", &mission_initial_work::halt_not_car_fun)
      .op("wait_for_bullet_hit_fun", &mission_initial_work::wait_for_bullet_hit_fun)
      .op("passive_enemy_death_fun", &mission_initial_work::passive_enemy_death_fun);
}

}  // namespace game
