/*
 * Registers the scene components under the names by which the class registry finds them.
 */
#include "engine/EngineClasses.h"
#include "engine/core/App.h"
#include "engine/scene/ActiveSwitch.h"
#include "engine/scene/SceneLink.h"

namespace eng {

void register_scene_classes(ClassRegistry& reg) {
  reg.add<SceneLink>("SceneLink");
  reg.add<ActiveSwitch>("ActiveSwitch");
}

}  // namespace eng
