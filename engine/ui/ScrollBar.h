// A scroll bar: a handle `size` long (a fraction of the bar) at `value` 0..1 along the bar, moved
// by code or by dragging. Every change calls the wired operations (an operation taking a number
// receives the new value) and the callbacks engine code added.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/ui/DragBar.h"
#include "engine/ui/Slider.h"

namespace eng {

class ScrollBar : public DragBar {
 public:
  bool interactable = true;
  SliderDirection direction = SliderDirection::BottomToTop;
  std::vector<Ref<GameObject>> on_value_changed_targets;
  std::vector<std::string> on_value_changed_calls;
  std::vector<std::function<void(float)>> on_value_changed;

  float value() const { return value_; }
  float size() const { return size_; }
  // Both kept within 0..1; a change of value calls the bindings and callbacks.
  void set_value(float v);
  void set_size(float s);

  // The value that puts the handle's middle at `point` on a bar occupying `rect`.
  float value_at(Vec2 point, Rect rect) const;

  void on_create() override;

  static void describe(ClassBuilder<ScrollBar>& c);

 protected:
  bool takes_drags() const override { return interactable; }
  void drag_to(const PointerEvent& e) override { set_value(value_at(e.position, e.rect)); }

 private:
  void set_value_field(float v);

  float value_ = 0, size_ = 0.2f;
  bool awake_ = false;
};

}  // namespace eng
