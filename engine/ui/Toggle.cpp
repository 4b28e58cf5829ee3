/*
 * Keeps an on/off state and flips it on a click: a press and a lift of the same pointer, with the
 * lift over the toggle. Any change after waking goes through set_is_on, which notifies the
 * bindings first and then the callbacks.
 */
#include "engine/ui/Toggle.h"

#include "engine/core/App.h"
#include "engine/ui/Bindings.h"

namespace eng {

void Toggle::set_is_on(bool on) {
  if (on == is_on_) return;
  is_on_ = on;
  fire_bindings(*this, "on_value_changed", on_value_changed_targets, on_value_changed_calls, Value(on));
  // Copied so that a callback may alter the list while it runs.
  std::vector<std::function<void(bool)>> callbacks = on_value_changed;
  for (auto& fn : callbacks)
    if (fn) app().guarded(*this, "on_value_changed", [&] { fn(on); });
}

void Toggle::set_is_on_field(bool on) {
  if (awake_)
    set_is_on(on);
  else
    is_on_ = on;
}

void Toggle::on_pointer_down(const PointerEvent& e) {
  if (interactable) presses_.insert(e.pointer_id);
}

void Toggle::on_pointer_up(const PointerEvent& e, bool over) {
  // The erase comes first, so the press is forgotten even when the lift is elsewhere or the toggle
  // no longer takes input.
  if (presses_.erase(e.pointer_id) && over && interactable) set_is_on(!is_on_);
}

void Toggle::on_pointer_cancel(int pointer_id) { presses_.erase(pointer_id); }

void Toggle::on_create() {
  awake_ = true;
  check_bindings(*this, "on_value_changed", on_value_changed_targets, on_value_changed_calls);
}

// Without this, a press begun before disabling could still flip the toggle on a later lift.
void Toggle::on_disable() { presses_.clear(); }

void Toggle::describe(ClassBuilder<Toggle>& c) {
  c.base<Widget>();
  c.field("interactable", &Toggle::interactable)
      .property("is_on", &Toggle::is_on, &Toggle::set_is_on_field)
      .field("on_value_changed_targets", &Toggle::on_value_changed_targets)
      .field("on_value_changed_calls", &Toggle::on_value_changed_calls);
}

}  // namespace eng
