// A run start: when the "Run" mark reaches it, the person breaks into a run, turned to face west
// unless the player's cursor turns it.
#pragma once

#include "engine/core/App.h"
#include "engine/core/Reflect.h"
#include "engine/scene/Component.h"

namespace game {

class PlayParkourAnimation : public eng::Component {
 public:
  bool rotate_object_bycursor = false;

  void on_trigger_enter(eng::Collider& other) override;

  static void describe(eng::ClassBuilder<PlayParkourAnimation>& c);
};

}  // namespace game
