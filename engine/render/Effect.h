// A short-lived particle effect (a muzzle flash, blood, an explosion): it plays whenever it is
// switched on and, once its duration has run out on the game clock, removes its object, or only
// deactivates it so the effect can be shown again.
#pragma once

#include <string>

#include "engine/core/Math.h"
#include "engine/scene/Component.h"

namespace eng {

class Effect : public Component {
 public:
  std::string kind;  // what the front end draws, e.g. "muzzle_flash", "blood", "explosion"
  Color color = Color::white();
  float duration = 1;  // seconds of game time
  float size = 1;
  bool loop = false;  // plays on until stopped or switched off
  bool deactivate_when_done = false;
  int layer = 0;  // as a visual's: the cameras whose culling mask has this bit draw it

  // Starts again from the beginning.
  void play();
  // Ends the effect where it is, leaving the object as it is.
  void stop();
  bool is_playing() const { return playing_; }
  float age() const { return age_; }
  // Age over duration, 0 to 1 (a looping effect starts again at 0).
  float normalized_age() const;

  void on_enable() override;
  void on_disable() override;
  void update() override;

  static void describe(ClassBuilder<Effect>& c);

 private:
  float age_ = 0;
  bool playing_ = false;
};

}  // namespace eng
