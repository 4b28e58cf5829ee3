/*
 * Moves a bullet by casting a ray over the distance of each fixed step, so a collider thinner than
 * a step is still found. With no hit it advances to the end of the ray. A hit marks it spent, then
 * goes either to the receiver on the struck object or to the impact sound and effect, and the
 * bullet is destroyed.
 */
#include "game/mission/shot/KitProjectile.h"

#include "engine/core/App.h"
#include "engine/core/Math.h"
#include "engine/physics/Physics.h"
#include "engine/scene/GameObject.h"
#include "game/mission/shot/HitPartReceiver.h"

namespace game {

using namespace eng;

void KitProjectile::on_create() {
  shooting_point = game_object().position();
  app().destroy(game_object(), lifetime);
}

void KitProjectile::fixed_update() {
  if (spent_) return;
  GameObject& self = game_object();
  // At speed 300 and a step of 0.02 seconds the ray is 6 units long.
  float step = speed * time().delta;
  Ray ray{self.position(), self.forward()};
  std::optional<RaycastHit> hit = app().system<PhysicsWorld>().raycast(ray, step);
  if (!hit) {
    self.set_position(ray.at(step));
    return;
  }
  spent_ = true;
  self.set_position(hit->point);
  // A spent bullet touches nothing more: no volume hears it pass after it struck.
  if (auto* volume = get_component<Collider>()) volume->set_enabled(false);
  if (auto* receiver = hit->object().get_component<HitPartReceiver>()) {
    receiver->OnHit(*hit, *this);
  } else {
    play_hit_sound(hit->point);
    play_hit_effect(*hit);
  }
  app().destroy(self);
}

void KitProjectile::play_hit_sound(Vec3 point) {
  if (!hit_sound.empty()) app().spawn(hit_sound.path, point, Quat::identity());
}

void KitProjectile::play_hit_effect(const RaycastHit& hit) {
  // The effect's forward axis is turned along the surface normal, so it faces out of the surface.
  if (!hit_effect.empty()) app().spawn(hit_effect.path, hit.point, Quat::look_rotation(hit.normal));
}

void KitProjectile::describe(ClassBuilder<KitProjectile>& c) {
  c.field("damage", &KitProjectile::damage)
      .field("hit_force", &KitProjectile::hit_force)
      .field("speed", &KitProjectile::speed)
      .field("lifetime", &KitProjectile::lifetime)
      .field("hit_sound", &KitProjectile::hit_sound)
      .field("hit_effect", &KitProjectile::hit_effect)
      .field("shooting_point", &KitProjectile::shooting_point);
}

}  // namespace game
