/*
 * Freezes the prop on collision by making its body kinematic and disabling its capsule; a missing
 * body or capsule is skipped.
 */
#include "game/mission/shot/RemoveRigidBody.h"

#include "engine/physics/Physics.h"

namespace game {

using namespace eng;

void RemoveRigidBody::on_collision_enter(const Collision&) {
  if (auto* body = get_component<Rigidbody>()) body->is_kinematic = true;
  if (auto* capsule = get_component<CapsuleCollider>()) capsule->set_enabled(false);
}

void RemoveRigidBody::describe(ClassBuilder<RemoveRigidBody>&) {}

}  // namespace game
