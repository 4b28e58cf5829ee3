/*
 * Adds the touch component types to the given registry, each under a string equal to its C++ class
 * name, so they can be found by text.
 */
#include "engine/EngineClasses.h"
#include "engine/touch/FireControl.h"
#include "engine/touch/LookPad.h"
#include "engine/touch/PauseControl.h"
#include "engine/touch/TouchButton.h"
#include "engine/touch/TouchControls.h"

namespace eng {

void register_touch_classes(ClassRegistry& reg) {
  reg.add<TouchControls>("TouchControls");
  reg.add<LookPad>("LookPad");
  reg.add<TouchButton>("TouchButton");
  reg.add<FireControl>("FireControl");
  reg.add<PauseControl>("PauseControl");
}

}  // namespace eng
