/*
 * Halts a walking man when the object named by kStopCube enters his trigger, by changing his
 * animator flags, his Behaviour_AI and the speed of his agent. flag turns false at the very end,
 * so it stays true when no Behaviour_AI is found.
 */
#include "game/characters/setpieces/StopManForLevel26.h"

#include <string>

#include "engine/anim/Animator.h"
#include "engine/core/App.h"
#include "engine/core/Reflect.h"
#include "engine/nav/NavAgent.h"
#include "engine/physics/Physics.h"
#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"
#include "game/characters/Behaviour_AI.h"

namespace game {

using namespace eng;

void StopManForLevel26::start() { flag = true; }

void StopManForLevel26::on_trigger_enter(Collider& other) {
  if (other.game_object().name() != kStopCube) return;
  // Switched off before the man is looked up, so the cube is used up even if the lookup fails.
  other.set_enabled(false);
  Behaviour_AI* ai = game_object().get_component_in_parent<Behaviour_AI>();
  if (!ai) {
    log().error("StopManForLevel26 on \"" + game_object().path() +
                "\": no Behaviour_AI; he does not stop to talk");
    return;
  }
  if (Animator* anim = ai->anim.get()) {
    anim->set_bool("Walk", false);
    anim->set_bool("Talking", true);
  }
  ai->walk = false;
  if (NavAgent* agent = ai->agent.get()) agent->speed = 0;
  flag = false;
}

void StopManForLevel26::describe(ClassBuilder<StopManForLevel26>& c) {
  c.field("flag", &StopManForLevel26::flag);
}

}  // namespace game
