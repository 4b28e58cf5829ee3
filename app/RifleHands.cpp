#include "app/RifleHands.h"

#include <algorithm>

#include "engine/core/App.h"
#include "engine/core/Math.h"
#include "engine/input/Input.h"
#include "engine/scene/GameObject.h"
#include "engine/touch/FireControl.h"
#include "engine/ui/Slider.h"
#include "engine/ui/UiSystem.h"
#include "game/mission/rifle/FPSController.h"
#include "game/mission/rifle/Gun.h"
#include "game/mission/setup/level_loading.h"

namespace app {

using namespace eng;

bool RifleHands::close_briefing(std::string& why) {
  // The close button appears with the panel; give the briefing a moment to come up.
  driver_.frames(30);
  return driver_.close_briefing(why);
}

Slider* RifleHands::zoom_slider() {
  auto* loading = app_.find_object_of_type<game::level_loading>(true);
  return loading ? loading->ZoomSlider.get() : nullptr;
}

bool RifleHands::zoom_in(std::string& why) {
  Slider* s = zoom_slider();
  if (!s) {
    why = "no zoom slider";
    return false;
  }
  UiSystem& ui = app_.system<UiSystem>();
  bool ready = wait_for(8, [&] { return s->interactable && ui.receives_input(*s); });
  if (!ready) {
    why = "the zoom slider never took a touch";
    return false;
  }
  if (s->value() >= s->max_value() - 1e-3f) return true;
  // As a player does: the first step opens the scope, then the slider goes to the top.
  if (s->value() < 1 && !driver_.zoom(1, why)) return false;
  driver_.frames(2);
  return driver_.zoom(s->max_value(), why);
}

bool RifleHands::turn_to(GameObject& target, bool head, std::string& why) {
  auto* view = app_.find_object_of_type<game::FPSController>();
  if (!view) {
    why = "no view controller";
    return false;
  }
  int on_target = 0;
  for (int frame = 0; frame < 60 * 6; ++frame) {
    Vec3 point;
    if (!Driver::aim_point(target, head, point)) {
      why = "\"" + target.path() + "\" has no " + (head ? "head" : "body") + " to aim at";
      return false;
    }
    float yaw = 0, pitch = 0;
    if (!driver_.view_angles_to(point, yaw, pitch)) {
      why = "no main camera";
      return false;
    }
    float dx = delta_angle(view->rotationXtemp, yaw);
    float dy = pitch - view->rotationYtemp;
    float per_x = std::max(1e-4f, view->sensitivityX * view->sensitivityXMult);
    float per_y = std::max(1e-4f, view->sensitivityY * view->sensitivityYMult);
    // Fire once the centre has rested on the target (on his head, for a head shot) for a few frames
    // (walkers keep moving).
    on_target = driver_.centre_ray_hits(target, nullptr, head) ? on_target + 1 : 0;
    if (on_target >= 3) return true;
    // A drag of this frame: the look pad's axes, as a finger gives them. A part of the way each
    // frame, as a hand does: the view answers a drag over more than one frame.
    constexpr float kGain = 0.35f;
    app_.input().feed_axis("Mouse X", kGain * dx / per_x);
    app_.input().feed_axis("Mouse Y", kGain * dy / per_y);
    driver_.frame();
    if (over()) {
      why = "the mission ended while aiming";
      return false;
    }
  }
  std::string first;
  driver_.centre_ray_hits(target, &first);
  why = "could not bring the view onto \"" + target.path() + "\" (the centre ray hits " + first + ")";
  return false;
}

bool RifleHands::fire_ready() {
  auto* fc = app_.find_object_of_type<FireControl>();
  return fc && fc->is_active_and_enabled() && app_.statics<game::GunStatics>().Active;
}

}  // namespace app
