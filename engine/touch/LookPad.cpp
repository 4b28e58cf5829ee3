/*
 * Turns finger drags into two virtual input axes. A press enrols the finger's id, drags from
 * enrolled fingers add to one sum for the current frame, and each drag event writes that sum to
 * both axes. Release, cancel or disabling drops the finger again.
 */
#include "engine/touch/LookPad.h"

#include "engine/core/App.h"
#include "engine/input/Input.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Canvas.h"

namespace eng {

void LookPad::on_pointer_down(const PointerEvent& e) {
  if (!block_direct_touches) fingers_.insert(e.pointer_id);
}

void LookPad::on_drag(const PointerEvent& e) {
  // A finger that went down while the pad was blocked was never enrolled, so its drags stay
  // ignored even after the block is lifted.
  if (block_direct_touches || !fingers_.count(e.pointer_id)) return;
  int64_t frame = app().frame_count();
  if (frame != motion_frame_) {
    motion_frame_ = frame;
    frame_motion_ = {};
  }
  float scale = e.scale > 0 ? e.scale : 1.0f;
  // With a reference height of 720 on a screen 1080 high the scale is 1.5, so a delta of 15 counts
  // as 10 units.
  if (by_screen_height) {
    const Canvas* canvas = game_object().get_component_in_parent<Canvas>();
    float screen_h = input().screen_size().y;
    if (canvas && canvas->reference_resolution.y > 0 && screen_h > 0)
      scale = screen_h / canvas->reference_resolution.y;
  }
  frame_motion_ = frame_motion_ + e.delta / scale;
  input().set_virtual_axis(horizontal_axis, frame_motion_.x * x_sensitivity);
  input().set_virtual_axis(vertical_axis, frame_motion_.y * y_sensitivity);
}

void LookPad::on_pointer_up(const PointerEvent& e, bool) { fingers_.erase(e.pointer_id); }

void LookPad::on_pointer_cancel(int pointer_id) { fingers_.erase(pointer_id); }

void LookPad::on_disable() { fingers_.clear(); }

void LookPad::describe(ClassBuilder<LookPad>& c) {
  c.base<Widget>();
  c.field("horizontal_axis", &LookPad::horizontal_axis)
      .field("vertical_axis", &LookPad::vertical_axis)
      .field("x_sensitivity", &LookPad::x_sensitivity)
      .field("y_sensitivity", &LookPad::y_sensitivity)
      .field("by_screen_height", &LookPad::by_screen_height)
      .field("block_direct_touches", &LookPad::block_direct_touches);
}

}  // namespace eng
