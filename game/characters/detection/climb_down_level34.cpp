/*
 * Moves a man in a straight line toward target once the mission rules set disable_enable_bool,
 * with his navigation agent kept off. update does the climbing and on_trigger_enter ends it;
 * reached_bool is the switch between them.
 */
#include "game/characters/detection/climb_down_level34.h"

#include <algorithm>

#include "engine/core/App.h"
#include "engine/core/Math.h"
#include "engine/core/Reflect.h"
#include "engine/nav/NavAgent.h"
#include "engine/physics/Physics.h"
#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"
#include "game/characters/Behaviour_AI.h"
#include "game/rules/mission_initial_work.h"

namespace game {

using namespace eng;

namespace {

constexpr const char* kRunMark = "Run";

}  // namespace

void climb_down_level34::update() {
  mission_initial_work* rules = mission_initial_work::instance(app());
  if (!rules || !rules->disable_enable_bool) return;
  // The agent stays off for the whole climb: the briefing's hand-over switches every agent of the
  // mission back on, and an agent would hold him to the ground's paths.
  if (!reached_bool)
    if (NavAgent* agent = game_object().get_component<NavAgent>(); agent && agent->enabled())
      agent->set_enabled(false);
  nav_bool = true;
  Behaviour_AI* ai = game_object().get_component<Behaviour_AI>();
  // While wait_for_bullet is set he keeps his place, and the climb resumes from there.
  if (reached_bool || (ai && ai->wait_for_bullet) || !target) return;
  Vec3 here = game_object().position();
  Vec3 to = target->position() - here;
  float left = to.length();
  float step = speed * time().delta;
  // At the target there is no direction left, and the division below would be by zero.
  if (left <= 1e-6f) return;
  // The step is capped at the distance left: with 0.04 to go and a step of 0.1 he lands on the
  // target instead of passing it.
  game_object().set_position(here + to * (std::min(step, left) / left));
}

void climb_down_level34::on_trigger_enter(Collider& other) {
  if (other.game_object().name() != kRunMark) return;
  // Without this flag the next update would switch the agent off again.
  reached_bool = true;
  if (NavAgent* agent = game_object().get_component<NavAgent>()) agent->set_enabled(true);
  if (Behaviour_AI* ai = game_object().get_component<Behaviour_AI>()) ai->run_fun();
}

void climb_down_level34::describe(ClassBuilder<climb_down_level34>& c) {
  c.field("nav_bool", &climb_down_level34::nav_bool)
      .field("reached_bool", &climb_down_level34::reached_bool)
      .field("target", &climb_down_level34::target)
      .field("speed", &climb_down_level34::speed);
}

}  // namespace game
