/*
 * Closes a fixed share of the gap to the target's offset point on each physics step.
 */
#include "game/mission/cameras/MyCameraFollow.h"

#include "engine/core/Math.h"
#include "engine/scene/GameObject.h"

namespace game {

using namespace eng;

void MyCameraFollow::fixed_update() {
  if (!target) return;
  GameObject& self = game_object();
  Vec3 desired = target->position() + offset;
  // With 0.125, a gap of 8 shrinks to 7, then to 6.125.
  self.set_position(self.position() + (desired - self.position()) * smoothSpeed);
  self.look_at(target->position());
}

void MyCameraFollow::describe(ClassBuilder<MyCameraFollow>& c) {
  c.field("target", &MyCameraFollow::target)
      .field("smoothSpeed", &MyCameraFollow::smoothSpeed)
      .field("offset", &MyCameraFollow::offset);
}

}  // namespace game
