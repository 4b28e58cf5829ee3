/*
 * Works out how a canvas maps onto the screen and whether it is live. Enabling enrols it with the
 * UiSystem and disabling takes it out again.
 */
#include "engine/ui/Canvas.h"

#include "engine/core/App.h"
#include "engine/core/Math.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/RectLayout.h"
#include "engine/ui/UiSystem.h"

namespace eng {

float Canvas::scale_factor(Vec2 screen_size) const {
  if (reference_resolution.x <= 0 || reference_resolution.y <= 0) return 1;
  // For 1280x720 on a 1920x1200 screen the ratios are 1.5 and about 1.67; the smaller one wins,
  // and root_space is then 1280x800 units.
  float s = std::min(screen_size.x / reference_resolution.x, screen_size.y / reference_resolution.y);
  return s > 0 ? s : 1;
}

UiSpace Canvas::root_space(Vec2 screen_size) const {
  float s = scale_factor(screen_size);
  UiSpace space;
  space.origin = {0, 0};
  space.scale = {s, s};
  space.min = {0, 0};
  space.size = screen_size / s;
  return space;
}

bool Canvas::live() const {
  if (!is_active_and_enabled() || removing()) return false;
  for (GameObject* o = game_object().parent(); o; o = o->parent())
    for (Canvas* c : o->get_components<Canvas>())
      if (!c->enabled()) return false;
  return true;
}

void Canvas::on_enable() { app().system<UiSystem>().enrol(*this); }

void Canvas::on_disable() {
  // Uses find_system and a null check, so disabling a canvas does nothing here when there is no
  // UiSystem.
  if (UiSystem* ui = app().find_system<UiSystem>()) ui->leave(*this);
}

void Canvas::describe(ClassBuilder<Canvas>& c) {
  c.field("sorting_order", &Canvas::sorting_order)
      .field("reference_resolution", &Canvas::reference_resolution);
}

}  // namespace eng
