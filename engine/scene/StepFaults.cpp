/*
 * Turns component failures into log lines during a step, then logs them and switches the
 * components off in one sweep.
 */
#include "engine/scene/StepFaults.h"

#include "engine/core/App.h"
#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"

namespace eng {

void StepFaults::add(Component& c, const char* step, const std::string& what) {
  faults_.push_back({Ref<Component>(&c), std::string(c.class_name()) + " on \"" + c.game_object().path() +
                                             "\" failed in the " + step +
                                             " step and was switched off: " + what});
}

void StepFaults::disable_all(App& app) {
  std::vector<Fault> list;
  // The swap empties the member first, so a fault added while components are being disabled waits
  // for the next call instead of changing the list under the loop.
  list.swap(faults_);
  for (const Fault& f : list) {
    Component* c = f.component.get();
    if (!c) continue;
    app.log().error(f.line);
    c->set_enabled(false);
  }
}

}  // namespace eng
