#include "game/characters/vehicles/EvacuationAI.h"

#include <cmath>

#include "engine/anim/Animator.h"
#include "engine/core/App.h"
#include "engine/core/Reflect.h"
#include "engine/nav/NavAgent.h"
#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"

namespace game {

using namespace eng;

namespace {

// Normalised linear blend from a to b; b is taken on a's side of the sphere so the turn goes the
// short way round.
Quat nlerp(Quat a, Quat b, float t) {
  if (dot(a, b) < 0) b = {-b.x, -b.y, -b.z, -b.w};
  Quat q{a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t, a.z + (b.z - a.z) * t, a.w + (b.w - a.w) * t};
  return q.normalized();
}

// Rotations this close count as one (q and -q are the same rotation).
bool same_rotation(Quat a, Quat b) { return std::fabs(dot(a, b)) > 1.0f - 1e-6f; }

}  // namespace

void EvacuationAI::turn_toward(GameObject& obj, Vec3 velocity, float dt) {
  if (velocity.length() <= kTurnMinSpeed) return;
  Quat target = Quat::look_rotation(velocity);
  Quat current = obj.rotation();
  if (same_rotation(target, current)) {
    obj.set_rotation(target);
    return;
  }
  obj.set_rotation(nlerp(target, current, std::exp(-kTurnRate * dt)));
}

void EvacuationAI::on_create() {
  animator = get_component<Animator>();
  agent = get_component<NavAgent>();
  if (!agent) {
    log().error("EvacuationAI on \"" + game_object().path() +
                "\": no navigation agent on its object; it does not turn");
    return;
  }
  // The turn is ours, eased, not the agent's.
  agent->update_rotation = false;
}

void EvacuationAI::update() {
  if (NavAgent* a = agent.get()) turn_toward(game_object(), a->velocity(), time().delta);
}

void EvacuationAI::describe(ClassBuilder<EvacuationAI>& c) {
  c.field("delay", &EvacuationAI::delay)
      .field("animator", &EvacuationAI::animator)
      .field("agent", &EvacuationAI::agent);
}

}  // namespace game
