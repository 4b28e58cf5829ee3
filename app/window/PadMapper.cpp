#include "app/window/PadMapper.h"

#include <algorithm>
#include <cmath>

#include "engine/core/App.h"
#include "engine/input/Input.h"
#include "engine/touch/FireControl.h"
#include "engine/touch/LookPad.h"
#include "engine/ui/Widget.h"

namespace app {

using eng::TouchPhase;
using eng::Vec2;

float PadMapper::look_speed(float deflection) {
  const float d = std::clamp(deflection, 0.0f, 1.0f);
  if (d <= kDeadZone) return 0;
  const float t = (d - kDeadZone) / (1 - kDeadZone);
  return kFullSpeed * t * t;
}

namespace {

Vec2 pad_centre(const eng::Rect& r) { return {r.x + r.w * 0.5f, r.y + r.h * 0.5f}; }

bool pad_inside(const eng::Rect& r, Vec2 p) {
  return p.x >= r.x && p.x <= r.x + r.w && p.y >= r.y && p.y <= r.y + r.h;
}

// The first control of this kind the player can see and reach.
template <class W>
W* pad_control(eng::App& app) {
  for (W* w : app.find_objects_of_type<W>())
    if (w->is_active_and_enabled()) return w;
  return nullptr;
}

}  // namespace

void PadMapper::apply(eng::App& app, const PadState& pad, float dt) {
  eng::Input& in = app.input();

  // Look: a finger on the look pad that moves with the stick and lifts when it is let go or the
  // finger reaches the pad's edge (it comes down again in the middle the next frame).
  const Vec2 stick{pad.right_x, pad.right_y};
  const float push = std::min(stick.length(), 1.0f);
  const float speed = look_speed(push);
  eng::LookPad* look = pad_control<eng::LookPad>(app);
  if (speed > 0 && look) {
    const eng::Rect area = look->screen_rect();
    const float screen_h = std::max(in.screen_size().y, 1.0f);
    const Vec2 step = stick * (speed * screen_h * dt / std::max(push, 1e-6f));
    if (!look_down_) {
      look_at_ = pad_centre(area);
      in.feed_touch(kLookTouch, TouchPhase::Began, look_at_);
      look_down_ = true;
    } else if (pad_inside(area, look_at_ + step)) {
      look_at_ = look_at_ + step;
      in.feed_touch(kLookTouch, TouchPhase::Moved, look_at_);
    } else {
      in.feed_touch(kLookTouch, TouchPhase::Ended, look_at_);
      look_down_ = false;
    }
  } else if (look_down_) {
    in.feed_touch(kLookTouch, TouchPhase::Ended, look_at_);
    look_down_ = false;
  }

  // Fire: a finger on the fire control for as long as the trigger is pulled.
  const bool pull = fire_down_ ? pad.right_trigger > kReleaseAt : pad.right_trigger >= kPressAt;
  if (pull && !fire_down_) {
    if (eng::FireControl* fire = pad_control<eng::FireControl>(app)) {
      fire_at_ = pad_centre(fire->screen_rect());
      in.feed_touch(kFireTouch, TouchPhase::Began, fire_at_);
      fire_down_ = true;
    }
  } else if (!pull && fire_down_) {
    in.feed_touch(kFireTouch, TouchPhase::Ended, fire_at_);
    fire_down_ = false;
  }

  // Zoom: one step of the wheel for each pull of the left trigger.
  const bool zoom = zoom_held_ ? pad.left_trigger > kReleaseAt : pad.left_trigger >= kPressAt;
  if (zoom && !zoom_held_) in.feed_scroll(1);
  zoom_held_ = zoom;

  if (pad.a != a_) in.feed_key(eng::Key::P, pad.a);
  if (pad.b != b_) in.feed_key(eng::kBackKey, pad.b);
  a_ = pad.a;
  b_ = pad.b;
}

}  // namespace app
