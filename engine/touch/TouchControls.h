// Marks the canvas of the touch controls (look pad, fire, zoom slider, pause), so the game, the
// front ends and the bot can find the controls and where they are on screen.
#pragma once

#include <string_view>

#include "engine/scene/Component.h"

namespace eng {

class App;
class Canvas;
class LookPad;
class TouchButton;

class TouchControls : public Component {
 public:
  // The first touch-controls canvas of the loaded scenes, shown or not; null when there is none.
  static TouchControls* find(App& app);

  Canvas* canvas() const;
  // Below this canvas, shown or not.
  LookPad* look_pad() const;
  TouchButton* button(std::string_view button_name) const;

  static void describe(ClassBuilder<TouchControls>&) {}
};

}  // namespace eng
