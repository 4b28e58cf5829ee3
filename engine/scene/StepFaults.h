// The components of one system step (the animation or navigation step) that failed in it. Each is
// set aside with one line naming its object's path and switched off once the step's pass is over,
// so the frame and every other component go on and a broken one does not fail again every frame.
#pragma once

#include <exception>
#include <string>
#include <vector>

#include "engine/core/Object.h"

namespace eng {

class App;
class Component;

class StepFaults {
 public:
  // Runs `fn` for `c`; a failure is kept for disable_all().
  template <class F>
  void run(Component& c, const char* step, F&& fn) {
    try {
      fn();
    } catch (const std::exception& e) {
      add(c, step, e.what());
    } catch (...) {
      add(c, step, "unknown failure");
    }
  }
  // Logs each failure once and switches its component off.
  void disable_all(App& app);

 private:
  struct Fault {
    Ref<Component> component;
    std::string line;
  };
  void add(Component& c, const char* step, const std::string& what);

  std::vector<Fault> faults_;
};

}  // namespace eng
