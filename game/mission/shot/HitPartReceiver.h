// What every hit-part receiver shares: it sits on one collider of a character (body or head),
// turns a kit bullet's hit into damage on the character's damage receiver, and the receivers of
// persons also kill the character outright when the bullet camera's bullet reaches them.
#pragma once

#include <string>
#include <vector>

#include "engine/scene/Component.h"

namespace eng {
struct RaycastHit;
}

namespace game {

class DamageReceiver;
class KitProjectile;

class HitPartReceiver : public eng::Component {
 public:
  // The character whose damage receiver is used when none is wired.
  eng::Ref<eng::GameObject> RootObject;
  // Dead-body index of a death caused through this part.
  int Suffix = 0;
  float DamageMult = 1;
  // The bullet camera's bullet has been handled (the receivers of persons react to it once).
  bool temp = false;
  // Called on every kit bullet's hit, as the layout wires them, with the damage the hit deals when
  // the operation takes a number: a walker that keeps its own health (a stage's civilian) takes it
  // there.
  std::vector<eng::Ref<eng::GameObject>> on_hit_targets;
  std::vector<std::string> on_hit_calls;

  // A kit bullet hit this receiver's collider. Receivers whose hit also decides the mission add
  // their result after the damage.
  virtual void OnHit(const eng::RaycastHit& hit, KitProjectile& bullet);

  void on_create() override;
  void start() override;
  void on_trigger_enter(eng::Collider& other) override;
  void on_collision_enter(const eng::Collision& collision) override;

  static void describe(eng::ClassBuilder<HitPartReceiver>& c);

 protected:
  // The wired damage receiver, else the one of the right kind on RootObject.
  virtual DamageReceiver* damage_receiver() = 0;
  // Sets the static hit flag of the receiver's class.
  virtual void set_hit_flag() = 0;
  // Whether the bullet camera's bullet kills the character through this receiver.
  virtual bool dies_on_bullet() const = 0;

 private:
  void bullet_contact(eng::GameObject& other);
};

}  // namespace game
