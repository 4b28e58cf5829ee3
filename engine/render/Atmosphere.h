// A scene's time of day and weather: the sky, the fill light, the fog and the sun's colour. While it
// is switched on the scene is drawn under it; switched off, the midday street comes back.
#pragma once

#include "engine/core/Math.h"
#include "engine/scene/Component.h"

namespace eng {

class Atmosphere : public Component {
 public:
  Color zenith{0.30f, 0.50f, 0.82f};
  Color horizon{0.78f, 0.85f, 0.92f};
  Color ground{0.42f, 0.41f, 0.38f};
  Color ambient{0.42f, 0.44f, 0.48f};
  float fog_start = 0.45f;
  // The colour and strength the scene's directional lights (the sun) take.
  Color sun_color = Color::white();
  float sun_intensity = 1;

  void on_enable() override;
  void on_disable() override;

  static void describe(ClassBuilder<Atmosphere>& c);
};

}  // namespace eng
