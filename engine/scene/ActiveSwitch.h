// A button's way to show or hide a panel: `show` and `hide` switch the switch's own object on or
// off, whether it is showing or not.
#pragma once

#include "engine/scene/Component.h"

namespace eng {

class ActiveSwitch : public Component {
 public:
  void show();
  void hide();
  static void describe(ClassBuilder<ActiveSwitch>& c);
};

}  // namespace eng
