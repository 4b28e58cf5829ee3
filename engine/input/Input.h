// The input model every front end feeds (window, scenario runner, bot) and the game reads.
// Events arrive between frames; at the start of each frame they are latched into pressed / held /
// released states and axis values that stay fixed for the whole frame.
#pragma once

#include <array>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/core/Math.h"

namespace eng {

enum class Key {
  None,
  A,
  B,
  C,
  D,
  E,
  F,
  G,
  H,
  I,
  J,
  K,
  L,
  M,
  N,
  O,
  P,
  Q,
  R,
  S,
  T,
  U,
  V,
  W,
  X,
  Y,
  Z,
  Num0,
  Num1,
  Num2,
  Num3,
  Num4,
  Num5,
  Num6,
  Num7,
  Num8,
  Num9,
  Space,
  Return,
  Escape,
  Tab,
  Backspace,
  Left,
  Right,
  Up,
  Down,
  LeftShift,
  LeftControl,
  F1,
  F2,
  F3,
  F4,
  F5,
  F6,
  F7,
  F8,
  F9,
  F10,
  F11,
  F12,
  Count
};
// Escape stands for the phone's back key.
constexpr Key kBackKey = Key::Escape;

std::string_view key_name(Key k);
Key key_from_name(std::string_view name);  // Key::None when unknown

enum class TouchPhase { Began, Moved, Stationary, Ended, Canceled };

struct Touch {
  int id = 0;
  Vec2 position;  // pixels, origin bottom-left
  Vec2 delta;     // movement since the last frame
  TouchPhase phase = TouchPhase::Began;
};

class Input {
 public:
  // ---- what the game reads (stable for the frame) ----
  float axis(std::string_view name) const;
  bool button(std::string_view name) const;       // held
  bool button_down(std::string_view name) const;  // went down this frame
  bool button_up(std::string_view name) const;    // went up this frame
  bool key(Key k) const { return keys_[idx(k)].held; }
  bool key_down(Key k) const { return keys_[idx(k)].down; }
  bool key_up(Key k) const { return keys_[idx(k)].up; }
  Vec2 pointer_position() const { return pointer_pos_; }
  bool pointer(int button = 0) const { return pointer_[button & 3].held; }
  bool pointer_down(int button = 0) const { return pointer_[button & 3].down; }
  bool pointer_up(int button = 0) const { return pointer_[button & 3].up; }
  float scroll() const { return scroll_; }
  const std::vector<Touch>& touches() const { return touches_; }
  Vec2 screen_size() const { return screen_; }

  // ---- what front ends feed between frames ----
  void feed_key(Key k, bool down);
  void feed_button(std::string_view name, bool down);
  // Adds to an axis for the coming frame (mouse motion accumulates); cleared after each frame.
  void feed_axis(std::string_view name, float delta);
  // Holds an axis at a value until changed (a stick, or keys mapped to an axis).
  void set_axis_hold(std::string_view name, float value);
  void feed_pointer_move(Vec2 pos);
  void feed_pointer_button(int button, bool down, Vec2 pos);
  void feed_scroll(float amount);
  void feed_touch(int id, TouchPhase phase, Vec2 pos);
  void set_screen_size(Vec2 size) { screen_ = size; }

  // ---- on-screen controls, set while the frame's input is processed ----
  void set_virtual_axis(std::string_view name, float value);
  void set_virtual_button(std::string_view name, bool held);

  // Latches the events fed since the last frame. Called by App::step.
  void latch();

 private:
  struct State {
    bool held = false, down = false, up = false;
    bool raw = false;        // current level from events
    bool went_down = false;  // a down edge since the last latch
    bool went_up = false;
  };
  static size_t idx(Key k) { return static_cast<size_t>(k); }
  static void latch_state(State& s);
  static void feed_state(State& s, bool down);
  const State* find_button(std::string_view name) const;

  std::array<State, static_cast<size_t>(Key::Count)> keys_{};
  std::array<State, 4> pointer_{};
  std::unordered_map<std::string, State> buttons_;
  std::unordered_map<std::string, float> axis_pending_, axis_hold_, axis_frame_, virtual_axis_;
  Vec2 pointer_pos_, pointer_pending_;
  float scroll_ = 0, scroll_pending_ = 0;
  struct PendingTouch {
    int id;
    TouchPhase phase;
    Vec2 pos;
  };
  std::vector<PendingTouch> touch_events_;
  std::vector<Touch> touches_;
  Vec2 screen_{1280, 720};
};

}  // namespace eng
