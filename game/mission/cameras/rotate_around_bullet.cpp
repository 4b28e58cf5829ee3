/*
 * Turns the object's offset and its rotation by the same step, so it keeps its distance and its
 * facing relative to the centre. At speed 90, a 0.02 s frame turns it 1.8 degrees.
 */
#include "game/mission/cameras/rotate_around_bullet.h"

#include "engine/core/Math.h"
#include "engine/scene/GameObject.h"

namespace game {

using namespace eng;

void rotate_around_bullet::update() {
  if (!target) return;
  GameObject& self = game_object();
  Vec3 centre = target->position();
  Quat turn = Quat::angle_axis(speed * time().delta, Vec3::forward());
  self.set_position_and_rotation(centre + turn * (self.position() - centre), turn * self.rotation());
}

void rotate_around_bullet::describe(ClassBuilder<rotate_around_bullet>& c) {
  c.field("target", &rotate_around_bullet::target).field("speed", &rotate_around_bullet::speed);
}

}  // namespace game
