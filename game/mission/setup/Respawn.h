// A trigger volume that sends whatever falls into it back to its respawn marker.
#pragma once

#include "engine/scene/Component.h"

namespace game {

class Respawn : public eng::Component {
 public:
  eng::Ref<eng::GameObject> RespawnNode;

  void on_trigger_enter(eng::Collider& other) override;

  static void describe(eng::ClassBuilder<Respawn>& c);
};

}  // namespace game
