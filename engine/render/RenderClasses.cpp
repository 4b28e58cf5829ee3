/*
 * Fills a class registry with the render components, each under a string equal to its C++ class
 * name.
 */
#include "engine/EngineClasses.h"
#include "engine/core/App.h"
#include "engine/render/Atmosphere.h"
#include "engine/render/Camera.h"
#include "engine/render/Effect.h"
#include "engine/render/Light.h"
#include "engine/render/Visual.h"

namespace eng {

void register_render_classes(ClassRegistry& reg) {
  reg.add<Camera>("Camera");
  reg.add<Light>("Light");
  reg.add<Effect>("Effect");
  reg.add<Visual>("Visual");
  reg.add<Atmosphere>("Atmosphere");
}

}  // namespace eng
