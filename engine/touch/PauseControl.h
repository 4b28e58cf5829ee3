// The pause button of the touch controls: pressing it presses "Pause".
#pragma once

#include "engine/touch/TouchButton.h"

namespace eng {

class PauseControl : public TouchButton {
 public:
  PauseControl() { button_name = "Pause"; }
  static void describe(ClassBuilder<PauseControl>& c);
};

}  // namespace eng
