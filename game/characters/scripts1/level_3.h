// Mission 3's script of the workshop scheme stages nothing: its people are laid out in the scene
// and its watcher decides it.
#pragma once

#include "engine/scene/Component.h"

namespace game {

class level_3 : public eng::Component {
 public:
  eng::Ref<eng::GameObject> cam, victim, perpetrator;  // read by nothing

  static void describe(eng::ClassBuilder<level_3>& c);
};

}  // namespace game
