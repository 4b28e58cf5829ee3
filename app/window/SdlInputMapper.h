// Turns SDL events into the input model the game reads: the mouse becomes the pointer (left
// button 0) that the widgets read, the right button holds "Fire2", the wheel scrolls, fingers
// become touches with small ids of their own, keys become the game's keys. Positions are drawable
// pixels with the origin at the bottom left, so a high-DPI window hands the game real pixels.
#pragma once

#include <SDL.h>

#include <map>

#include "engine/input/Input.h"

namespace app {

class SdlInputMapper {
 public:
  enum class Action { None, Quit, Resized, Fullscreen, FocusGained, FocusLost };

  // Window size in window units and drawable size in pixels (they differ on high-DPI screens).
  void set_window_metrics(int window_w, int window_h, int drawable_w, int drawable_h);
  eng::Vec2 drawable_size() const {
    return {static_cast<float>(drawable_w_), static_cast<float>(drawable_h_)};
  }

  // Feeds one event to `input`; says what the front end itself has to do about it.
  Action handle(const SDL_Event& event, eng::Input& input);

  // Window units (origin top left) to drawable pixels (origin bottom left).
  eng::Vec2 window_to_pixels(float x, float y) const;
  // A finger's normalised position (0..1 over the window, origin top left) to drawable pixels.
  eng::Vec2 finger_to_pixels(float x, float y) const;
  // The game's key for an SDL key, Key::None for keys the game has no name for.
  static eng::Key key_for(SDL_Keycode key);

  // Fingers currently down (the touch ids handed to the game stay unique while they are).
  size_t fingers_down() const { return fingers_.size(); }

 private:
  int touch_id(SDL_FingerID finger, bool begin);

  int window_w_ = 1280, window_h_ = 720;
  int drawable_w_ = 1280, drawable_h_ = 720;
  std::map<SDL_FingerID, int> fingers_;
};

}  // namespace app
