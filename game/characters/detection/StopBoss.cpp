/*
 * Reacts when the boss's trigger meets one of two named points. Both ways halt him through
 * stop_him, which acts on the Behaviour_AI found up the hierarchy. The hiding point may first fail
 * the mission; the surrender point retags him, turns him to the player's cube and raises his
 * hands.
 */
#include "game/characters/detection/StopBoss.h"

#include <string>

#include "engine/anim/Animator.h"
#include "engine/core/App.h"
#include "engine/core/Reflect.h"
#include "engine/nav/NavAgent.h"
#include "engine/physics/Physics.h"
#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"
#include "engine/store/PrefsStore.h"
#include "game/characters/Behaviour_AI.h"
#include "game/characters/scripts/ScriptSupport.h"
#include "game/common/Keys.h"
#include "game/common/Tags.h"
#include "game/mission/rifle/Gun.h"

namespace game {

using namespace eng;

void StopBoss::on_trigger_enter(Collider& other) {
  GameObject& point = other.game_object();
  if (point.name() == kHidingPoint) {
    // Only an open mission is lost here: after a decisive shot the result is already on its way.
    if (app().prefs().get_int(keys::level_num, 0) == kEscapeFailsMission && scripts::mission_open(app())) {
      if (Gun* gun = Gun::instance(app()))
        gun->failed_by_any_mean();
      else
        log().error("StopBoss on \"" + game_object().path() +
                    "\": the boss got away but no rifle is up to fail the mission");
    }
    // The point's collider goes off only when an Animator is found; otherwise it stays on and can
    // trigger again.
    if (game_object().get_component_in_parent<Animator>()) {
      stop_him();
      other.set_enabled(false);
    }
    return;
  }
  if (point.name() == kSurrenderPoint) {
    GameObject* boss = &game_object();
    // Tag, facing and pose go to the object that carries the Behaviour_AI, or to this object if
    // there is none.
    if (auto* ai = game_object().get_component_in_parent<Behaviour_AI>()) boss = &ai->game_object();
    boss->set_tag(std::string(tags::Criminal));
    if (GameObject* cube = app().find_with_tag(tags::PlayerCube)) scripts::face(*boss, *cube);
    stop_him();
    scripts::set_anim_bool(*boss, "Hands Up", true);
    other.set_enabled(false);
  }
}

void StopBoss::stop_him() {
  auto* ai = game_object().get_component_in_parent<Behaviour_AI>();
  if (!ai) return;
  ai->walk = false;
  scripts::set_anim_bool(ai->game_object(), "Walk", false);
  // The agent stays enabled; zero speed is what holds him in place.
  if (auto* agent = ai->game_object().get_component<NavAgent>()) agent->speed = 0;
}

void StopBoss::describe(ClassBuilder<StopBoss>&) {}

}  // namespace game
