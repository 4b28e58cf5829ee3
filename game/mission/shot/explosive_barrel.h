// An explosive barrel: a shot on it breaks it, and every damageable character within its radius
// loses 100 hit points, innocents included.
#pragma once

#include "engine/scene/Component.h"

namespace game {

class explosive_barrel : public eng::Component {
 public:
  static constexpr int kBlastDamage = 100;

  float radius = 5;

  void explode();
  bool exploded() const { return exploded_; }

  static void describe(eng::ClassBuilder<explosive_barrel>& c);

 private:
  bool exploded_ = false;
};

}  // namespace game
