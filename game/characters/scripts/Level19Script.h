// Mission 19, the leak: when the man with the leak reaches the media van's trigger volume, the
// street panics.
#pragma once

#include "engine/core/App.h"
#include "engine/core/Reflect.h"
#include "engine/scene/Component.h"

namespace game {

class Level19Script : public eng::Component {
 public:
  // The collider's object that sets the panic off.
  static constexpr const char* kRealTarget = "Real Target";

  eng::Ref<eng::GameObject> Enemy;
  eng::Ref<eng::GameObject> EnemyPath;  // nothing reads it
  bool flag = false;

  void start() override;
  void on_trigger_enter(eng::Collider& other) override;

  static void describe(eng::ClassBuilder<Level19Script>& c);
};

}  // namespace game
