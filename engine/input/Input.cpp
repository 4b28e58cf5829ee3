/*
 * Turns input events into values that hold still for one frame. The feed functions record edges,
 * sums and touch events; latch() then moves them into the flags, axis values and touch list that
 * the query functions read. Virtual controls are the exception: they act on the current frame at
 * once, so they have to be set after latch(), which wipes virtual axes.
 */
#include "engine/input/Input.h"

#include <algorithm>

namespace eng {

namespace {
// Indexed by the Key value, so the order must match the enum entry for entry; digits are named "0"
// to "9", not Num0 to Num9.
constexpr std::array<std::string_view, static_cast<size_t>(Key::Count)> kKeyNames = {
    "None", "A",         "B",    "C",     "D",  "E",    "F",         "G",           "H",      "I",
    "J",    "K",         "L",    "M",     "N",  "O",    "P",         "Q",           "R",      "S",
    "T",    "U",         "V",    "W",     "X",  "Y",    "Z",         "0",           "1",      "2",
    "3",    "4",         "5",    "6",     "7",  "8",    "9",         "Space",       "Return", "Escape",
    "Tab",  "Backspace", "Left", "Right", "Up", "Down", "LeftShift", "LeftControl", "F1",     "F2",
    "F3",   "F4",        "F5",   "F6",    "F7", "F8",   "F9",        "F10",         "F11",    "F12"};
}  // namespace

std::string_view key_name(Key k) { return kKeyNames[static_cast<size_t>(k)]; }

Key key_from_name(std::string_view name) {
  for (size_t i = 1; i < kKeyNames.size(); ++i) {
    std::string_view n = kKeyNames[i];
    if (n.size() == name.size() && std::equal(n.begin(), n.end(), name.begin(), [](char a, char b) {
          return std::tolower(a) == std::tolower(b);
        }))
      return static_cast<Key>(i);
  }
  if (name == "Back" || name == "back") return kBackKey;
  return Key::None;
}

// Only a change of level counts as an edge, so a repeated down event for a key already down adds
// no second press.
void Input::feed_state(State& s, bool down) {
  if (down && !s.raw) s.went_down = true;
  if (!down && s.raw) s.went_up = true;
  s.raw = down;
}

void Input::latch_state(State& s) {
  // A press and release between two frames still shows as pressed this frame and released next.
  s.down = s.went_down;
  s.up = s.went_up && !s.went_down;
  s.held = s.raw || s.went_down;
  // A tap shorter than a frame reads down and held now; the kept went_up gives `up` on the next
  // latch, with held false. After a release followed by a new press, raw is true, so both edges
  // clear and only the press is reported.
  if (s.went_down && s.went_up && !s.raw) {
    s.went_down = false;  // the release is reported next frame
  } else {
    s.went_down = false;
    s.went_up = false;
  }
}

void Input::feed_key(Key k, bool down) {
  if (k == Key::None || k == Key::Count) return;
  feed_state(keys_[idx(k)], down);
}

void Input::feed_button(std::string_view name, bool down) { feed_state(buttons_[std::string(name)], down); }

void Input::feed_axis(std::string_view name, float delta) { axis_pending_[std::string(name)] += delta; }

void Input::set_axis_hold(std::string_view name, float value) { axis_hold_[std::string(name)] = value; }

void Input::feed_pointer_move(Vec2 pos) { pointer_pending_ = pos; }

void Input::feed_pointer_button(int button, bool down, Vec2 pos) {
  pointer_pending_ = pos;
  // The mask keeps the index within the four slots: button 4 lands on slot 0.
  feed_state(pointer_[button & 3], down);
}

void Input::feed_scroll(float amount) { scroll_pending_ += amount; }

void Input::feed_touch(int id, TouchPhase phase, Vec2 pos) { touch_events_.push_back({id, phase, pos}); }

void Input::set_virtual_axis(std::string_view name, float value) { virtual_axis_[std::string(name)] = value; }

void Input::set_virtual_button(std::string_view name, bool held) {
  State& s = buttons_[std::string(name)];
  // Saved first, since latching below recomputes `down` from new edges alone and would erase the
  // press.
  bool pressed_this_frame = s.down;
  feed_state(s, held);
  // On-screen controls act within the frame: latch this button again now.
  latch_state(s);
  // A control let go mid-frame (the game switched it off after its press) leaves the press
  // visible to every reader of this frame, whichever runs first.
  if (!held) s.down = s.down || pressed_this_frame;
}

void Input::latch() {
  for (State& s : keys_) latch_state(s);
  for (State& s : pointer_) latch_state(s);
  for (auto& [name, s] : buttons_) latch_state(s);
  axis_frame_ = std::move(axis_pending_);
  axis_pending_.clear();
  virtual_axis_.clear();
  pointer_pos_ = pointer_pending_;
  scroll_ = scroll_pending_;
  scroll_pending_ = 0;

  // Touches: ended ones drop out, the rest become stationary until they move.
  std::erase_if(touches_, [](const Touch& t) {
    return t.phase == TouchPhase::Ended || t.phase == TouchPhase::Canceled;
  });
  for (Touch& t : touches_) {
    t.phase = TouchPhase::Stationary;
    t.delta = {};
  }
  for (const PendingTouch& e : touch_events_) {
    auto it = std::find_if(touches_.begin(), touches_.end(), [&](const Touch& t) { return t.id == e.id; });
    if (e.phase == TouchPhase::Began || it == touches_.end()) {
      // An id not yet tracked is added as Began even if its first event is a move; an end stays an
      // end, so the touch drops out at the next latch.
      if (it == touches_.end()) {
        touches_.push_back({e.id, e.pos, {}, TouchPhase::Began});
        if (e.phase == TouchPhase::Ended || e.phase == TouchPhase::Canceled) touches_.back().phase = e.phase;
      }
      continue;
    }
    it->delta = it->delta + (e.pos - it->position);
    it->position = e.pos;
    // Began outlasts moves of the same batch: Began at x 10, then Moved to 15, gives Began with
    // delta 5. An end or cancel still replaces it.
    if (it->phase != TouchPhase::Began || e.phase == TouchPhase::Ended || e.phase == TouchPhase::Canceled)
      it->phase = e.phase;
  }
  touch_events_.clear();
}

const Input::State* Input::find_button(std::string_view name) const {
  auto it = buttons_.find(std::string(name));
  return it == buttons_.end() ? nullptr : &it->second;
}

// Sums the fed, held and virtual parts without clamping, so a hold of 1 plus a virtual 1 reads 2;
// an unknown name reads 0.
float Input::axis(std::string_view name) const {
  std::string key(name);
  float v = 0;
  if (auto it = axis_frame_.find(key); it != axis_frame_.end()) v += it->second;
  if (auto it = axis_hold_.find(key); it != axis_hold_.end()) v += it->second;
  if (auto it = virtual_axis_.find(key); it != virtual_axis_.end()) v += it->second;
  return v;
}

bool Input::button(std::string_view name) const {
  const State* s = find_button(name);
  return s && s->held;
}
bool Input::button_down(std::string_view name) const {
  const State* s = find_button(name);
  return s && s->down;
}
bool Input::button_up(std::string_view name) const {
  const State* s = find_button(name);
  return s && s->up;
}

}  // namespace eng
