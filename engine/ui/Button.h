// A push button: a press and release on it is a click, which calls the operations wired in
// content and then the callbacks engine code added.
#pragma once

#include <functional>
#include <set>
#include <string>
#include <vector>

#include "engine/ui/Widget.h"

namespace eng {

class Button : public Widget {
 public:
  bool interactable = true;
  // One for one: the object to call and "Class.Operation" or "Class.Operation(argument)".
  std::vector<Ref<GameObject>> on_click_targets;
  std::vector<std::string> on_click_calls;
  std::vector<std::function<void()>> on_click;

  // A press from code: clicks when the button is shown, enabled and interactable.
  bool click();
  // Some pointer is down on it (for the pressed look).
  bool pressed() const { return !presses_.empty(); }

  bool handles_pointer() const override { return true; }
  void on_pointer_down(const PointerEvent& e) override;
  void on_pointer_up(const PointerEvent& e, bool over) override;
  void on_pointer_cancel(int pointer_id) override;
  void on_create() override;
  void on_disable() override;

  static void describe(ClassBuilder<Button>& c);

 private:
  std::set<int> presses_;
};

}  // namespace eng
