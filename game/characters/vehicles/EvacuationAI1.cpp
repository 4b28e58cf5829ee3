/*
 * Turns a person toward the velocity of the navigation agent on the same object. on_create finds
 * the agent, and update hands its velocity to EvacuationAI::turn_toward, so a change to that
 * function changes both components.
 */
#include "game/characters/vehicles/EvacuationAI1.h"

#include "engine/anim/Animator.h"
#include "engine/core/App.h"
#include "engine/core/Reflect.h"
#include "engine/nav/NavAgent.h"
#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"
#include "game/characters/vehicles/EvacuationAI.h"  // the shared turn

namespace game {

using namespace eng;

void EvacuationAI1::on_create() {
  animator = get_component<Animator>();
  agent = get_component<NavAgent>();
  if (!agent) {
    log().error("EvacuationAI1 on \"" + game_object().path() +
                "\": no navigation agent on its object; it does not turn");
    return;
  }
  // Otherwise the agent and turn_toward would both set the rotation.
  agent->update_rotation = false;
}

void EvacuationAI1::update() {
  if (NavAgent* a = agent.get()) EvacuationAI::turn_toward(game_object(), a->velocity(), time().delta);
}

void EvacuationAI1::describe(ClassBuilder<EvacuationAI1>& c) {
  c.field("delay", &EvacuationAI1::delay)
      .field("animator", &EvacuationAI1::animator)
      .field("agent", &EvacuationAI1::agent);
}

}  // namespace game
