// Spins a wheel or a rotor about one of its own axes, a fixed number of degrees every frame.
#pragma once

#include <string>

#include "engine/core/App.h"
#include "engine/core/Reflect.h"
#include "engine/scene/Component.h"

namespace game {

class RotateTyre : public eng::Component {
 public:
  // "x", "y" or "z"; any other value (an upper-case letter too) leaves the object still.
  std::string axis;
  // Degrees per frame, not per second: the spin goes with the frame rate, as the game's does.
  float speed = 0;

  void on_create() override;
  void update() override;

  static void describe(eng::ClassBuilder<RotateTyre>& c);
};

}  // namespace game
