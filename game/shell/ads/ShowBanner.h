// Shows the SDK banner at the bottom of the screen while its object exists.
#pragma once

#include "engine/scene/Component.h"

namespace game {

class ShowBanner : public eng::Component {
 public:
  void on_enable() override;
  void on_destroy() override;

  static void describe(eng::ClassBuilder<ShowBanner>&) {}
};

}  // namespace game
