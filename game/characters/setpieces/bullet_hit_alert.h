// A trigger volume in the timed stages that alerts one guard when a bullet flies through it.
#pragma once

#include "engine/core/App.h"
#include "engine/core/Reflect.h"
#include "engine/scene/Component.h"

namespace game {

class bullet_hit_alert : public eng::Component {
 public:
  eng::Ref<eng::GameObject> enemy;  // the guard (it carries an Enemy)

  void on_trigger_enter(eng::Collider& other) override;

  static void describe(eng::ClassBuilder<bullet_hit_alert>& c);
};

}  // namespace game
