// An engine module that takes part in the frame (physics, navigation, widgets ...). Made on first
// use through App::system<T>(), visited in `order()` then creation order.
#pragma once

namespace eng {

class System {
 public:
  virtual ~System() = default;
  virtual int order() const { return 0; }
  virtual void on_input() {}         // phase 1, after input is latched
  virtual void fixed_step(float) {}  // phase 3, after the fixed updates of one step
  virtual void update() {}           // phase 4, after the components' updates
  virtual void late_update() {}      // phase 6, after the late updates, before the overlay
  virtual void end_frame() {}        // phase 8, before removals
  virtual void before_scene_unload() {}
};

}  // namespace eng
