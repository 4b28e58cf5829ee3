// The pointer handling shared by the slider and the scroll bar: a press starts a drag that sets the
// value from where the finger is, for each finger that pressed on it, until it lifts.
#pragma once

#include <set>

#include "engine/ui/Widget.h"

namespace eng {

class DragBar : public Widget {
 public:
  bool handles_pointer() const override { return true; }
  void on_pointer_down(const PointerEvent& e) override;
  void on_drag(const PointerEvent& e) override;
  void on_pointer_up(const PointerEvent& e, bool over) override;
  void on_pointer_cancel(int pointer_id) override;

 protected:
  virtual bool takes_drags() const = 0;
  virtual void drag_to(const PointerEvent& e) = 0;

 private:
  std::set<int> drags_;
};

}  // namespace eng
