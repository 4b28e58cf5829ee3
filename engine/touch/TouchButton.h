// An on-screen button of the touch controls: held down by a finger, it holds the named input
// button ("Fire1", "Pause", "Jump" ...) for the game, which reads it like a key.
#pragma once

#include <set>
#include <string>

#include "engine/ui/Widget.h"

namespace eng {

class TouchButton : public Widget {
 public:
  std::string button_name = "Fire1";
  // Set while the game wants the control shown but dead (a tutorial step, a scripted moment).
  bool block_direct_touches = false;

  // The input button is being held by this control.
  bool held() const { return holding_; }

  bool handles_pointer() const override { return true; }
  void on_pointer_down(const PointerEvent& e) override;
  void on_pointer_up(const PointerEvent& e, bool over) override;
  void on_pointer_cancel(int pointer_id) override;
  void on_disable() override;

  static void describe(ClassBuilder<TouchButton>& c);

 private:
  void let_go(int pointer_id);
  void release();

  std::set<int> presses_;
  bool holding_ = false;
  std::string held_name_;
  int64_t pressed_frame_ = -1;
};

}  // namespace eng
