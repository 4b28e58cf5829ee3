// Turns its object toward the mission's base (the object tagged "Base") every frame until the base
// reaches it, then removes the object.
#pragma once

#include "engine/scene/Component.h"

namespace game {

class IndicateBase : public eng::Component {
 public:
  bool lookAtBase = false;
  eng::Ref<eng::GameObject> LookAtMe;

  void start() override;
  void update() override;
  void on_trigger_enter(eng::Collider& other) override;

  static void describe(eng::ClassBuilder<IndicateBase>& c);
};

}  // namespace game
