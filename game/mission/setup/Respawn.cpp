/*
 * Moves the object of any collider that enters to RespawnNode's position, setting no rotation;
 * without a node nothing happens.
 */
#include "game/mission/setup/Respawn.h"

#include "engine/physics/Physics.h"
#include "engine/scene/GameObject.h"

namespace game {

using namespace eng;

void Respawn::on_trigger_enter(Collider& other) {
  if (RespawnNode) other.game_object().set_position(RespawnNode->position());
}

void Respawn::describe(ClassBuilder<Respawn>& c) { c.field("RespawnNode", &Respawn::RespawnNode); }

}  // namespace game
