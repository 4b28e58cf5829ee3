// Mission 42, the score run without a wasted shot: the score shows on the screen all along.
#pragma once

#include "engine/core/App.h"
#include "engine/core/Reflect.h"
#include "engine/scene/Component.h"

namespace game {

class level42work : public eng::Component {
 public:
  void update() override;

  static void describe(eng::ClassBuilder<level42work>& c);
};

}  // namespace game
