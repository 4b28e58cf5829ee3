// The fire button of the touch controls: holding it holds "Fire1".
#pragma once

#include "engine/touch/TouchButton.h"

namespace eng {

class FireControl : public TouchButton {
 public:
  FireControl() { button_name = "Fire1"; }
  static void describe(ClassBuilder<FireControl>& c);
};

}  // namespace eng
