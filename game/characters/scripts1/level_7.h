// Mission 7's script of the workshop scheme stages nothing: its people are laid out in the scene
// and its watcher decides it.
#pragma once

#include "engine/scene/Component.h"

namespace game {

class level_7 : public eng::Component {
 public:
  static void describe(eng::ClassBuilder<level_7>& c);
};

}  // namespace game
