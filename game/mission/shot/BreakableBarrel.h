// The effects kit's breakable barrel: breaking it once shows the blast and takes the intact barrel
// (its model and its colliders) out of the scene.
#pragma once

#include "engine/scene/Component.h"

namespace game {

class BreakableBarrel : public eng::Component {
 public:
  // Spawned where the barrel stood.
  eng::TemplateRef explosion;
  bool broken = false;

  void Break();

  static void describe(eng::ClassBuilder<BreakableBarrel>& c);
};

}  // namespace game
