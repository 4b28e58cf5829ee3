/*
 * Adds NavAgent to a class registry under the name "NavAgent".
 */
#include "engine/EngineClasses.h"
#include "engine/core/App.h"
#include "engine/nav/NavAgent.h"

namespace eng {

void register_nav_classes(ClassRegistry& reg) { reg.add<NavAgent>("NavAgent"); }

}  // namespace eng
