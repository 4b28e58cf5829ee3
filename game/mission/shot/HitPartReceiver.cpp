/*
 * Passes hits on one collider to the character's damage receiver by two routes. OnHit scales a kit
 * bullet's damage and applies it with Suffix, while trigger and collision contacts both go to
 * bullet_contact, which kills outright. Subclasses choose the receiver, the flag to set and
 * whether a contact kills.
 */
#include "game/mission/shot/HitPartReceiver.h"

#include <cmath>

#include "engine/core/Math.h"
#include "engine/physics/Physics.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Bindings.h"
#include "game/common/Tags.h"
#include "game/mission/shot/DamageReceiver.h"
#include "game/mission/shot/KitProjectile.h"

namespace game {

using namespace eng;

void HitPartReceiver::on_create() { check_bindings(*this, "on_hit", on_hit_targets, on_hit_calls); }

// The result is dropped: the call lets a subclass look up and keep its receiver before the first
// hit.
void HitPartReceiver::start() { damage_receiver(); }

void HitPartReceiver::OnHit(const RaycastHit& hit, KitProjectile& bullet) {
  float distance = (hit.point - bullet.shooting_point).length();
  // The cast cuts off the fraction: 25 at DamageMult 1.5 is 37.5 and deals 37.
  const int damage = static_cast<int>(static_cast<float>(bullet.damage) * DamageMult);
  if (DamageReceiver* receiver = damage_receiver()) {
    Vec3 velocity = bullet.game_object().forward() * bullet.hit_force;
    receiver->ApplyDamage(damage, velocity, distance, Suffix);
    set_hit_flag();
  }
  // Fired even without a damage receiver, so the wired targets still get the number.
  fire_bindings(*this, "on_hit", on_hit_targets, on_hit_calls, Value(static_cast<float>(damage)));
  bullet.play_hit_sound(hit.point);
  bullet.play_hit_effect(hit);
}

void HitPartReceiver::on_trigger_enter(Collider& other) { bullet_contact(other.game_object()); }

void HitPartReceiver::on_collision_enter(const Collision& collision) {
  if (collision.collider) bullet_contact(collision.collider->game_object());
}

void HitPartReceiver::bullet_contact(GameObject& other) {
  // temp lets one contact through, so a bullet raising both a trigger and a collision event is
  // handled once.
  if (!dies_on_bullet() || temp || !other.compare_tag(tags::Bullet)) return;
  temp = true;
  set_hit_flag();
  // The bullet camera's bullet kills whatever the hit points say, with the plain dead body.
  if (DamageReceiver* receiver = damage_receiver()) receiver->Die(0);
}

void HitPartReceiver::describe(ClassBuilder<HitPartReceiver>& c) {
  c.field("RootObject", &HitPartReceiver::RootObject)
      .field("Suffix", &HitPartReceiver::Suffix)
      .field("DamageMult", &HitPartReceiver::DamageMult)
      .field("on_hit_targets", &HitPartReceiver::on_hit_targets)
      .field("on_hit_calls", &HitPartReceiver::on_hit_calls);
}

}  // namespace game
