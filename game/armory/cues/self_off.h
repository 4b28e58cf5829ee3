// Hides its object a set time after it is shown.
#pragma once

#include "engine/scene/Component.h"

namespace game {

class self_off : public eng::Component {
 public:
  float self_off_val = 0;  // seconds

  void on_enable() override;
  void turn_off();

  static void describe(eng::ClassBuilder<self_off>& c);
};

}  // namespace game
