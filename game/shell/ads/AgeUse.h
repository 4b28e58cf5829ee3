// Shows the SDK's age notice overlay while its object is shown.
#pragma once

#include "engine/scene/Component.h"

namespace game {

class AgeUse : public eng::Component {
 public:
  void on_enable() override;
  void on_disable() override;

  static void describe(eng::ClassBuilder<AgeUse>&) {}
};

}  // namespace game
