/*
 * Forwards a component's requests to the App that its owning object belongs to. Timed calls and
 * sequences go to the App's Scheduler with the component as their owner, and a change of the
 * enabled flag is reported to the App. Nearly everything here goes through object_, so the
 * component must be attached first.
 */
#include "engine/scene/Component.h"

#include "engine/core/App.h"
#include "engine/core/Scheduler.h"
#include "engine/scene/GameObject.h"

namespace eng {

App& Component::app() const { return object_->app(); }

const std::vector<Component*>& Component::sibling_components() const { return object_->components(); }

std::string_view Component::class_name() const {
  return class_ ? std::string_view(class_->name) : "Component";
}

bool Component::is_active_and_enabled() const {
  // The null test on object_ comes before its use, so an unattached component simply reads as
  // inactive.
  return enabled_ && object_ && object_->active_in_hierarchy() && !removing();
}

void Component::set_enabled(bool on) {
  if (enabled_ == on) return;
  // The flag changes before the App is told, so is_active_and_enabled already gives the new answer
  // during that call.
  enabled_ = on;
  app().on_enabled_changed(*this);
}

void Component::invoke(std::string_view op, float delay) { app().scheduler().invoke(*this, op, delay); }

void Component::invoke_repeating(std::string_view op, float delay, float rate) {
  app().scheduler().invoke(*this, op, delay, rate);
}

void Component::cancel_invoke(std::string_view op) {
  // The overload without a name passes an empty one to the scheduler, so an empty name must stop
  // here.
  if (op.empty()) return;
  app().scheduler().cancel_invoke(*this, op);
}

void Component::cancel_invoke() { app().scheduler().cancel_invoke(*this, {}); }

bool Component::is_invoking(std::string_view op) const {
  return !op.empty() && app().scheduler().is_invoking(*this, op);
}

bool Component::is_invoking() const { return app().scheduler().is_invoking(*this, {}); }

void Component::start_sequence(std::string_view name, Sequence seq) {
  app().scheduler().start(*this, name, std::move(seq));
}

bool Component::start_sequence(std::string_view op) {
  const OpInfo* info = class_ ? class_->op(op) : nullptr;
  if (!info) {
    log().debug("no sequence named " + std::string(op) + " on " + object_->path());
    return false;
  }
  // A Sequence returned by an operation is started by op_result, under the operation's name; true
  // here means the name was found and called.
  info->call(*this, Value{});
  return true;
}

void Component::stop_sequence(std::string_view name) {
  if (!name.empty()) app().scheduler().stop(*this, name);
}

void Component::stop_all_sequences() { app().scheduler().stop_all_of(*this); }

Clock& Component::time() const { return app().clock(); }
Input& Component::input() const { return app().input(); }
Random& Component::random() const { return app().random(); }
Log& Component::log() const { return app().log(); }

void Component::describe(ClassBuilder<Component>& c) {
  c.property("enabled", &Component::enabled, &Component::set_enabled);
}

}  // namespace eng
