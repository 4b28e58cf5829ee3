// The ears of the scene, usually on the player's camera. Its volume is one per App and scales
// every sound the game makes (the game's "sound" setting).
#pragma once

#include "engine/scene/Component.h"

namespace eng {

class App;

class AudioListener : public Component {
 public:
  struct Statics {
    float volume = 1;
  };

  static float volume(App& app);
  static void set_volume(App& app, float volume);
  // The listener the front end hears through: the first one switched on, or null.
  static AudioListener* active(App& app);

  void on_enable() override;
  void on_disable() override;

  static void describe(ClassBuilder<AudioListener>& c);
};

}  // namespace eng
