// A pistol bullet: it stops in the first enemy or civilian it enters, and a civilian it enters is
// wounded and sets off its flight.
#pragma once

#include "engine/scene/Component.h"

namespace game {

class PistolDamage : public eng::Component {
 public:
  float damage = 0;
  // Damage dealt to a civilian.
  float DamageCivil = 0;

  void on_trigger_enter(eng::Collider& other) override;

  static void describe(eng::ClassBuilder<PistolDamage>& c);
};

}  // namespace game
