// Turns the page's DOM events into the input model the game reads, the way the SDL front end does
// for a window: every finger is a touch with a small id of its own (so a drag on the look pad and
// a press on the fire button are two touches at once), the mouse of a desktop browser is the
// pointer (left button 0; the right button holds "Fire2"), the wheel scrolls, keys arrive by their
// DOM `code`. Positions come in CSS pixels from the canvas's top left and reach the game as
// drawable pixels with the origin at the bottom left, so a phone's device pixel ratio hands the
// game real pixels.
#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

#include "engine/core/Math.h"
#include "engine/input/Input.h"

namespace app {

class WebInputMapper {
 public:
  enum class Action { None, Fullscreen };

  // The canvas's size in CSS pixels and in drawable pixels.
  void set_canvas_metrics(double css_w, double css_h, int drawable_w, int drawable_h);
  eng::Vec2 drawable_size() const {
    return {static_cast<float>(drawable_w_), static_cast<float>(drawable_h_)};
  }
  // CSS pixels (origin top left of the canvas) to drawable pixels (origin bottom left).
  eng::Vec2 to_pixels(double css_x, double css_y) const;
  // Drawable pixels back to CSS pixels, for tests that tap a widget.
  eng::Vec2 to_css(eng::Vec2 pixels) const;

  // One changed finger of a touch event: `finger` is the DOM touch identifier. A finger that
  // moves or ends without having begun here (it went down outside the canvas) is ignored.
  void touch(eng::TouchPhase phase, int64_t finger, double css_x, double css_y, eng::Input& input);
  // `dom_button`: 0 left, 1 middle, 2 right (MouseEvent.button); others are ignored.
  void mouse_button(int dom_button, bool down, double css_x, double css_y, eng::Input& input);
  void mouse_move(double css_x, double css_y, eng::Input& input);
  // WheelEvent.deltaY; positive scrolls down, which the game reads as a negative amount.
  void wheel(double delta_y, eng::Input& input);
  // A key by its DOM code ("KeyR", "Escape", "F5"); repeats of a held key are dropped.
  Action key(std::string_view code, bool down, bool repeat, eng::Input& input);
  // The game's key for a DOM code, Key::None for keys the game has no name for.
  static eng::Key key_for_code(std::string_view code);

  size_t fingers_down() const { return fingers_.size(); }
  // Lets go of every finger and mouse button, as the page does when it is hidden mid-press.
  void release_all(eng::Input& input);

 private:
  struct Finger {
    int64_t dom_id;
    int game_id;
    eng::Vec2 last;
  };
  Finger* find_finger(int64_t dom_id);
  void drop_finger(int64_t dom_id);

  double css_w_ = 1280, css_h_ = 720;
  int drawable_w_ = 1280, drawable_h_ = 720;
  std::vector<Finger> fingers_;
  bool mouse_down_[3] = {false, false, false};  // by the game's button number
  eng::Vec2 mouse_at_;
};

}  // namespace app
