// A prop that settles on its first collision: its body stops being pushed and its capsule no longer
// collides.
#pragma once

#include "engine/scene/Component.h"

namespace game {

class RemoveRigidBody : public eng::Component {
 public:
  void on_collision_enter(const eng::Collision& collision) override;

  static void describe(eng::ClassBuilder<RemoveRigidBody>& c);
};

}  // namespace game
