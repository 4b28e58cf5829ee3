/*
 * Ties the component's enabled state to its place in the indicator service's list. While it is
 * enrolled, the service reads target_position() and writes the result back into state_.
 */
#include "engine/indicator/IndicatorMarker.h"

#include "engine/core/App.h"
#include "engine/core/Math.h"
#include "engine/indicator/IndicatorSystem.h"
#include "engine/scene/GameObject.h"

namespace eng {

Vec3 IndicatorMarker::target_position() const { return game_object().position() + offset; }

void IndicatorMarker::on_enable() { app().system<IndicatorSystem>().enrol(*this); }

void IndicatorMarker::on_disable() {
  // The service updates only enrolled markers, so without this reset the last shown mark would
  // linger.
  state_ = {};
  if (IndicatorSystem* s = app().find_system<IndicatorSystem>()) s->leave(*this);
}

void IndicatorMarker::describe(ClassBuilder<IndicatorMarker>& c) {
  c.field("color", &IndicatorMarker::color)
      .field("icon", &IndicatorMarker::icon)
      .field("arrow_icon", &IndicatorMarker::arrow_icon)
      .field("show_on_screen", &IndicatorMarker::show_on_screen)
      .field("show_off_screen", &IndicatorMarker::show_off_screen)
      .field("offset", &IndicatorMarker::offset);
}

}  // namespace eng
