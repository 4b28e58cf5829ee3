/*
 * Publishes show and hide as named operations that pass true or false to the owning object's
 * set_active.
 */
#include "engine/scene/ActiveSwitch.h"

#include "engine/scene/GameObject.h"

namespace eng {

void ActiveSwitch::show() { game_object().set_active(true); }

void ActiveSwitch::hide() { game_object().set_active(false); }

void ActiveSwitch::describe(ClassBuilder<ActiveSwitch>& c) {
  c.op("show", &ActiveSwitch::show).op("hide", &ActiveSwitch::hide);
}

}  // namespace eng
