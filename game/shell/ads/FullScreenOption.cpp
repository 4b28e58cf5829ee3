/*
 * Toggles the display mode on F5. The direction comes from the platform's current state and not
 * from a flag kept here, so the key still follows a mode changed elsewhere.
 */
#include "game/shell/ads/FullScreenOption.h"

#include "engine/core/App.h"
#include "engine/input/Input.h"
#include "engine/services/Services.h"

namespace game {

void FullScreenOption::update() {
  if (!input().key_down(eng::Key::F5)) return;
  eng::Platform& platform = app().system<eng::Services>().platform();
  if (!platform.is_fullscreen()) {
    platform.set_fullscreen(true);
  } else {
    platform.set_window_size(kWindowWidth, kWindowHeight);
    platform.set_fullscreen(false);
  }
}

}  // namespace game
