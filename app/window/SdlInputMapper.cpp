/*
 * Turns SDL events into calls on the engine's input and reports what the window loop itself must
 * act on as an Action. Positions are converted to drawable pixels with y counted upwards, using
 * the sizes last given to set_window_metrics, so those must be refreshed when the window changes.
 * Touches carry state between events: a finger keeps its small id from going down until it is
 * lifted.
 */
#include "app/window/SdlInputMapper.h"

#include <algorithm>

namespace app {

using eng::Key;
using eng::Vec2;

void SdlInputMapper::set_window_metrics(int window_w, int window_h, int drawable_w, int drawable_h) {
  // At least 1 each, because window_to_pixels divides by the window size.
  window_w_ = std::max(window_w, 1);
  window_h_ = std::max(window_h, 1);
  drawable_w_ = std::max(drawable_w, 1);
  drawable_h_ = std::max(drawable_h, 1);
}

// Mouse positions come in window units from the top left, which can be coarser than drawable
// pixels. With an 800 x 600 window and a 1600 x 1200 drawable, (100, 50) becomes (200, 1100).
Vec2 SdlInputMapper::window_to_pixels(float x, float y) const {
  float sx = static_cast<float>(drawable_w_) / static_cast<float>(window_w_);
  float sy = static_cast<float>(drawable_h_) / static_cast<float>(window_h_);
  return {x * sx, static_cast<float>(drawable_h_) - y * sy};
}

// SDL gives finger positions as fractions of the window, so only the drawable size matters: (0.25,
// 0.1) on 1600 x 1200 becomes (400, 1080).
Vec2 SdlInputMapper::finger_to_pixels(float x, float y) const {
  return {x * static_cast<float>(drawable_w_), (1.0f - y) * static_cast<float>(drawable_h_)};
}

Key SdlInputMapper::key_for(SDL_Keycode key) {
  // The three ranges are mapped by offset, so Key must keep its letters, digits and function keys
  // consecutive and in the same order as SDL: SDLK_c is Key::A plus 2.
  if (key >= SDLK_a && key <= SDLK_z) return static_cast<Key>(static_cast<int>(Key::A) + (key - SDLK_a));
  if (key >= SDLK_0 && key <= SDLK_9) return static_cast<Key>(static_cast<int>(Key::Num0) + (key - SDLK_0));
  if (key >= SDLK_F1 && key <= SDLK_F12) return static_cast<Key>(static_cast<int>(Key::F1) + (key - SDLK_F1));
  switch (key) {
    case SDLK_SPACE:
      return Key::Space;
    case SDLK_RETURN:
    case SDLK_KP_ENTER:
      return Key::Return;
    // The phone's back key arrives as AC Back on Android builds of SDL.
    case SDLK_ESCAPE:
    case SDLK_AC_BACK:
      return eng::kBackKey;
    case SDLK_TAB:
      return Key::Tab;
    case SDLK_BACKSPACE:
      return Key::Backspace;
    case SDLK_LEFT:
      return Key::Left;
    case SDLK_RIGHT:
      return Key::Right;
    case SDLK_UP:
      return Key::Up;
    case SDLK_DOWN:
      return Key::Down;
    case SDLK_LSHIFT:
      return Key::LeftShift;
    case SDLK_LCTRL:
      return Key::LeftControl;
    default:
      return Key::None;
  }
}

// Gives the engine's id for an SDL finger, or -1 for an unknown one that is not just going down.
// With ids 0, 1 and 2 held, lifting 1 makes the next new finger 1 again.
int SdlInputMapper::touch_id(SDL_FingerID finger, bool begin) {
  auto it = fingers_.find(finger);
  if (it != fingers_.end()) return it->second;
  if (!begin) return -1;  // a finger that went down before the window saw it
  // The smallest id no finger down holds, so ids stay small and a lifted finger's id comes back.
  int id = 0;
  while (std::any_of(fingers_.begin(), fingers_.end(), [id](const auto& f) { return f.second == id; })) ++id;
  fingers_[finger] = id;
  return id;
}

SdlInputMapper::Action SdlInputMapper::handle(const SDL_Event& e, eng::Input& in) {
  switch (e.type) {
    case SDL_QUIT:
      return Action::Quit;
    case SDL_WINDOWEVENT:
      if (e.window.event == SDL_WINDOWEVENT_SIZE_CHANGED || e.window.event == SDL_WINDOWEVENT_RESIZED)
        return Action::Resized;
      if (e.window.event == SDL_WINDOWEVENT_FOCUS_GAINED) return Action::FocusGained;
      if (e.window.event == SDL_WINDOWEVENT_FOCUS_LOST) return Action::FocusLost;
      return Action::None;
    // A phone sends the app to the background and back.
    case SDL_APP_WILLENTERBACKGROUND:
      return Action::FocusLost;
    case SDL_APP_DIDENTERFOREGROUND:
      return Action::FocusGained;
    case SDL_KEYDOWN:
    case SDL_KEYUP: {
      // A held key repeats its down event; only the first press and the release are passed on.
      if (e.key.repeat) return Action::None;
      Key k = key_for(e.key.keysym.sym);
      in.feed_key(k, e.type == SDL_KEYDOWN);
      // F5 is still fed as a key, and asks for the switch only on its press, so the release does
      // not toggle it back.
      return k == Key::F5 && e.type == SDL_KEYDOWN ? Action::Fullscreen : Action::None;
    }
    // SDL also reports fingers as a mouse; the fingers themselves arrive as touches.
    case SDL_MOUSEMOTION:
      if (e.motion.which == SDL_TOUCH_MOUSEID) return Action::None;
      in.feed_pointer_move(window_to_pixels(static_cast<float>(e.motion.x), static_cast<float>(e.motion.y)));
      return Action::None;
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP: {
      if (e.button.which == SDL_TOUCH_MOUSEID) return Action::None;
      bool down = e.type == SDL_MOUSEBUTTONDOWN;
      Vec2 pos = window_to_pixels(static_cast<float>(e.button.x), static_cast<float>(e.button.y));
      // Left is 0, right is 1, and the middle and any extra buttons share 2.
      int button = e.button.button == SDL_BUTTON_LEFT ? 0 : e.button.button == SDL_BUTTON_RIGHT ? 1 : 2;
      in.feed_pointer_button(button, down, pos);
      // The right button stands for the desktop's zoom toggle.
      if (button == 1) in.feed_button("Fire2", down);
      return Action::None;
    }
    case SDL_MOUSEWHEEL: {
      if (e.wheel.which == SDL_TOUCH_MOUSEID) return Action::None;
      float amount = static_cast<float>(e.wheel.y);
      // A flipped wheel reports the opposite sign, so it is turned back. A purely sideways scroll
      // has y of 0 and feeds nothing.
      if (e.wheel.direction == SDL_MOUSEWHEEL_FLIPPED) amount = -amount;
      if (amount != 0) in.feed_scroll(amount);
      return Action::None;
    }
    case SDL_FINGERDOWN:
    case SDL_FINGERMOTION:
    case SDL_FINGERUP: {
      bool begin = e.type == SDL_FINGERDOWN;
      int id = touch_id(e.tfinger.fingerId, begin);
      if (id < 0) return Action::None;
      eng::TouchPhase phase = begin                    ? eng::TouchPhase::Began
                              : e.type == SDL_FINGERUP ? eng::TouchPhase::Ended
                                                       : eng::TouchPhase::Moved;
      in.feed_touch(id, phase, finger_to_pixels(e.tfinger.x, e.tfinger.y));
      // Released only after the Ended touch has been fed, as that touch still needs the id; from
      // here the id is free for the next finger.
      if (e.type == SDL_FINGERUP) fingers_.erase(e.tfinger.fingerId);
      return Action::None;
    }
    default:
      return Action::None;
  }
}

}  // namespace app
