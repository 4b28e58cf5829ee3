// An on/off switch: a click flips it; every change calls the wired operations (an operation taking
// a bool receives the new state) and the callbacks engine code added.
#pragma once

#include <functional>
#include <set>
#include <string>
#include <vector>

#include "engine/ui/Widget.h"

namespace eng {

class Toggle : public Widget {
 public:
  bool interactable = true;
  std::vector<Ref<GameObject>> on_value_changed_targets;
  std::vector<std::string> on_value_changed_calls;
  std::vector<std::function<void(bool)>> on_value_changed;

  bool is_on() const { return is_on_; }
  // A change calls the value-changed bindings and callbacks.
  void set_is_on(bool on);

  bool handles_pointer() const override { return true; }
  void on_pointer_down(const PointerEvent& e) override;
  void on_pointer_up(const PointerEvent& e, bool over) override;
  void on_pointer_cancel(int pointer_id) override;
  void on_create() override;
  void on_disable() override;

  static void describe(ClassBuilder<Toggle>& c);

 private:
  // Content sets the state silently until the toggle first wakes.
  void set_is_on_field(bool on);

  bool is_on_ = true;
  bool awake_ = false;
  std::set<int> presses_;
};

}  // namespace eng
