// Hides the SDK's age notice overlay while its object covers the screen on which the notice is up
// (`PPG`), and brings it back when it goes.
#pragma once

#include "engine/scene/Component.h"

namespace game {

class HideAge : public eng::Component {
 public:
  eng::Ref<eng::GameObject> PPG;

  void on_enable() override;
  void on_disable() override;

  static void describe(eng::ClassBuilder<HideAge>& c);
};

}  // namespace game
