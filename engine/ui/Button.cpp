/*
 * Makes a click out of a press and a release of the same pointer. A press records the pointer's
 * id, and a release clicks only if that id is still recorded and the pointer is over the button;
 * cancel and disabling forget it.
 */
#include "engine/ui/Button.h"

#include "engine/core/App.h"
#include "engine/ui/Bindings.h"

namespace eng {

bool Button::click() {
  // Tested again here because interactable may have changed since the press, and code can call
  // click directly.
  if (!interactable || !is_active_and_enabled() || removing()) return false;
  fire_bindings(*this, "on_click", on_click_targets, on_click_calls);
  std::vector<std::function<void()>> callbacks = on_click;
  for (auto& fn : callbacks)
    if (fn) app().guarded(*this, "on_click", fn);
  return true;
}

void Button::on_pointer_down(const PointerEvent& e) {
  if (interactable) presses_.insert(e.pointer_id);
}

void Button::on_pointer_up(const PointerEvent& e, bool over) {
  if (presses_.erase(e.pointer_id) && over) click();
}

void Button::on_pointer_cancel(int pointer_id) { presses_.erase(pointer_id); }

void Button::on_create() { check_bindings(*this, "on_click", on_click_targets, on_click_calls); }

void Button::on_disable() { presses_.clear(); }

void Button::describe(ClassBuilder<Button>& c) {
  c.base<Widget>();
  c.field("interactable", &Button::interactable)
      .field("on_click_targets", &Button::on_click_targets)
      .field("on_click_calls", &Button::on_click_calls);
}

}  // namespace eng
