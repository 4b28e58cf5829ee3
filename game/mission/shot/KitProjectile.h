// A bullet of the sniper kit: it flies straight from where it was fired, and on its first hit it
// hands its damage to the hit-part receiver of the collider it struck (or just shows the impact).
#pragma once

#include "engine/scene/Component.h"

namespace eng {
struct RaycastHit;
}

namespace game {

class KitProjectile : public eng::Component {
 public:
  int damage = 20;
  // Push handed with the damage, along the bullet's flight.
  float hit_force = 100;
  // Units per second of game clock.
  float speed = 300;
  // Seconds before a bullet that hit nothing is removed.
  float lifetime = 3;
  // Spawned at the hit point: the impact sound and the impact effect.
  eng::TemplateRef hit_sound;
  eng::TemplateRef hit_effect;
  // Where the bullet was fired from; the damage receivers measure the hit distance from here.
  eng::Vec3 shooting_point;

  void on_create() override;
  void fixed_update() override;

  void play_hit_sound(eng::Vec3 point);
  void play_hit_effect(const eng::RaycastHit& hit);
  bool spent() const { return spent_; }

  static void describe(eng::ClassBuilder<KitProjectile>& c);

 private:
  bool spent_ = false;
};

}  // namespace game
