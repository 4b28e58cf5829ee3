#include "app/web/WebInputMapper.h"

#include <algorithm>

namespace app {

using eng::Key;
using eng::Vec2;

void WebInputMapper::set_canvas_metrics(double css_w, double css_h, int drawable_w, int drawable_h) {
  css_w_ = std::max(css_w, 1.0);
  css_h_ = std::max(css_h, 1.0);
  drawable_w_ = std::max(drawable_w, 1);
  drawable_h_ = std::max(drawable_h, 1);
}

Vec2 WebInputMapper::to_pixels(double css_x, double css_y) const {
  double sx = drawable_w_ / css_w_, sy = drawable_h_ / css_h_;
  return {static_cast<float>(css_x * sx), static_cast<float>(drawable_h_ - css_y * sy)};
}

Vec2 WebInputMapper::to_css(Vec2 p) const {
  double sx = css_w_ / drawable_w_, sy = css_h_ / drawable_h_;
  return {static_cast<float>(p.x * sx), static_cast<float>((drawable_h_ - p.y) * sy)};
}

WebInputMapper::Finger* WebInputMapper::find_finger(int64_t dom_id) {
  auto it = std::find_if(fingers_.begin(), fingers_.end(),
                         [dom_id](const Finger& f) { return f.dom_id == dom_id; });
  return it == fingers_.end() ? nullptr : &*it;
}

void WebInputMapper::drop_finger(int64_t dom_id) {
  std::erase_if(fingers_, [dom_id](const Finger& f) { return f.dom_id == dom_id; });
}

void WebInputMapper::touch(eng::TouchPhase phase, int64_t finger, double css_x, double css_y,
                           eng::Input& in) {
  Vec2 at = to_pixels(css_x, css_y);
  Finger* f = find_finger(finger);
  if (phase == eng::TouchPhase::Began) {
    // The smallest id no finger down holds: ids stay small and a lifted finger's id comes back.
    int id = 0;
    while (std::any_of(fingers_.begin(), fingers_.end(), [id](const Finger& x) { return x.game_id == id; }))
      ++id;
    // A browser that lost a touchend (the page was hidden mid-touch) may hand the same id again:
    // the old touch is cancelled rather than left held forever, and the new one has an id of its
    // own so that the game sees both in this frame.
    if (f) {
      in.feed_touch(f->game_id, eng::TouchPhase::Canceled, f->last);
      drop_finger(finger);
    }
    fingers_.push_back({finger, id, at});
    in.feed_touch(id, phase, at);
    return;
  }
  if (!f) return;
  f->last = at;
  in.feed_touch(f->game_id, phase, at);
  if (phase == eng::TouchPhase::Ended || phase == eng::TouchPhase::Canceled) drop_finger(finger);
}

void WebInputMapper::mouse_button(int dom_button, bool down, double css_x, double css_y, eng::Input& in) {
  // The game's buttons: 0 left, 1 right, 2 middle, as the desktop window numbers them.
  int button = dom_button == 0 ? 0 : dom_button == 2 ? 1 : dom_button == 1 ? 2 : -1;
  if (button < 0) return;
  mouse_at_ = to_pixels(css_x, css_y);
  mouse_down_[button] = down;
  in.feed_pointer_button(button, down, mouse_at_);
  // The right button stands for the desktop's zoom toggle.
  if (button == 1) in.feed_button("Fire2", down);
}

void WebInputMapper::mouse_move(double css_x, double css_y, eng::Input& in) {
  mouse_at_ = to_pixels(css_x, css_y);
  in.feed_pointer_move(mouse_at_);
}

void WebInputMapper::wheel(double delta_y, eng::Input& in) {
  // Browsers report a notch in pixels or lines depending on the device: only the direction counts.
  if (delta_y > 0)
    in.feed_scroll(-1);
  else if (delta_y < 0)
    in.feed_scroll(1);
}

Key WebInputMapper::key_for_code(std::string_view code) {
  // "KeyA".."KeyZ", "Digit0".."Digit9": the index of the last character in [lo, hi], else -1.
  auto ranged = [code](std::string_view prefix, char lo, char hi) -> int {
    if (code.size() != prefix.size() + 1 || !code.starts_with(prefix)) return -1;
    char c = code.back();
    return c >= lo && c <= hi ? c - lo : -1;
  };
  if (int i = ranged("Key", 'A', 'Z'); i >= 0) return static_cast<Key>(static_cast<int>(Key::A) + i);
  if (int i = ranged("Digit", '0', '9'); i >= 0) return static_cast<Key>(static_cast<int>(Key::Num0) + i);
  if (code.size() >= 2 && code.size() <= 3 && code[0] == 'F') {
    int n = 0;
    for (char c : code.substr(1)) {
      if (c < '0' || c > '9') return Key::None;
      n = n * 10 + (c - '0');
    }
    return n >= 1 && n <= 12 ? static_cast<Key>(static_cast<int>(Key::F1) + n - 1) : Key::None;
  }
  struct Named {
    std::string_view code;
    Key key;
  };
  // A phone browser's back gesture never reaches the page; Escape stands for the back key.
  static constexpr Named kNamed[] = {
      {"Space", Key::Space},
      {"Enter", Key::Return},
      {"NumpadEnter", Key::Return},
      {"Escape", eng::kBackKey},
      {"Tab", Key::Tab},
      {"Backspace", Key::Backspace},
      {"ArrowLeft", Key::Left},
      {"ArrowRight", Key::Right},
      {"ArrowUp", Key::Up},
      {"ArrowDown", Key::Down},
      {"ShiftLeft", Key::LeftShift},
      {"ControlLeft", Key::LeftControl},
  };
  for (const Named& n : kNamed)
    if (n.code == code) return n.key;
  return Key::None;
}

WebInputMapper::Action WebInputMapper::key(std::string_view code, bool down, bool repeat, eng::Input& in) {
  if (repeat) return Action::None;
  Key k = key_for_code(code);
  in.feed_key(k, down);
  return k == Key::F5 && down ? Action::Fullscreen : Action::None;
}

void WebInputMapper::release_all(eng::Input& in) {
  for (const Finger& f : fingers_) in.feed_touch(f.game_id, eng::TouchPhase::Canceled, f.last);
  fingers_.clear();
  for (int button = 0; button < 3; ++button) {
    if (!mouse_down_[button]) continue;
    mouse_down_[button] = false;
    in.feed_pointer_button(button, false, mouse_at_);
    if (button == 1) in.feed_button("Fire2", false);
  }
}

}  // namespace app
