// Lets its object go of its parent a set time after the start, leaving it where it is.
#pragma once

#include "engine/scene/Component.h"

namespace game {

class SettingParentNull : public eng::Component {
 public:
  // Seconds after the start.
  float Time = 0;

  void start() override;

  void SetParentNull();

  static void describe(eng::ClassBuilder<SettingParentNull>& c);
};

}  // namespace game
