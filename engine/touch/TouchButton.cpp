#include "engine/touch/TouchButton.h"

#include "engine/core/App.h"
#include "engine/core/Object.h"
#include "engine/input/Input.h"
#include "engine/ui/UiSystem.h"

namespace eng {

void TouchButton::on_pointer_down(const PointerEvent& e) {
  if (block_direct_touches) return;
  presses_.insert(e.pointer_id);
  if (holding_) return;
  holding_ = true;
  held_name_ = button_name;
  pressed_frame_ = app().frame_count();
  input().set_virtual_button(held_name_, true);
}

void TouchButton::on_pointer_up(const PointerEvent& e, bool) { let_go(e.pointer_id); }

void TouchButton::on_pointer_cancel(int pointer_id) { let_go(pointer_id); }

void TouchButton::let_go(int pointer_id) {
  if (!presses_.erase(pointer_id) || !presses_.empty() || !holding_) return;
  if (pressed_frame_ != app().frame_count()) {
    release();
    return;
  }
  // A tap within one frame: the game must still see the button go down this frame, so it comes
  // up at the start of the next one.
  Ref<TouchButton> self(this);
  app().system<UiSystem>().at_next_input([self] {
    if (TouchButton* b = self.get(); b && b->presses_.empty()) b->release();
  });
}

void TouchButton::release() {
  if (!holding_) return;
  holding_ = false;
  input().set_virtual_button(held_name_, false);
}

void TouchButton::on_disable() {
  // A hidden or switched-off control lets go of its button at once.
  presses_.clear();
  release();
}

void TouchButton::describe(ClassBuilder<TouchButton>& c) {
  c.base<Widget>();
  c.field("button_name", &TouchButton::button_name)
      .field("block_direct_touches", &TouchButton::block_direct_touches);
}

}  // namespace eng
