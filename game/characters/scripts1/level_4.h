// Mission 4's script of the workshop scheme stages nothing: its people are laid out in the scene
// and its watcher decides it.
#pragma once

#include "engine/scene/Component.h"

namespace game {

class level_4 : public eng::Component {
 public:
  static void describe(eng::ClassBuilder<level_4>& c);
};

}  // namespace game
