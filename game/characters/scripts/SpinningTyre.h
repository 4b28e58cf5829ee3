// A wheel that turns while its car drives. The scripts that stop a car switch it off; the wheel
// component of the vehicles derives from this so the scripts reach it through its type.
#pragma once

#include "engine/core/App.h"

namespace game {

class SpinningTyre : public eng::Component {
 public:
  ~SpinningTyre() override = default;
};

}  // namespace game
