/*
 * Copies an atmosphere's settings into the render world and onto the directional lights at the
 * moment it is switched on. Nothing here runs per frame, so a field changed later has no effect
 * until the component is enabled again.
 */
#include "engine/render/Atmosphere.h"

#include <algorithm>

#include "engine/core/App.h"
#include "engine/render/Light.h"
#include "engine/render/RenderWorld.h"

namespace eng {

void Atmosphere::on_enable() {
  RenderWorld& world = app().system<RenderWorld>();
  // The fog start is a fraction, so it is held to 0..1: 1.4 is stored as 1.
  world.sky = SkyLook{zenith, horizon, ground, ambient, std::clamp(fog_start, 0.0f, 1.0f)};
  // The sun of the scene, whichever order the lights were switched on in.
  for (Light* light : app().find_objects_of_type<Light>()) {
    // Point lights keep their own colour and strength.
    if (light->kind != LightType::Directional) continue;
    light->color = sun_color;
    light->intensity = sun_intensity;
  }
}

void Atmosphere::on_disable() {
  if (RenderWorld* world = app().find_system<RenderWorld>()) world->sky = SkyLook{};
}

void Atmosphere::describe(ClassBuilder<Atmosphere>& c) {
  c.field("zenith", &Atmosphere::zenith)
      .field("horizon", &Atmosphere::horizon)
      .field("ground", &Atmosphere::ground)
      .field("ambient", &Atmosphere::ambient)
      .field("fog_start", &Atmosphere::fog_start)
      .field("sun_color", &Atmosphere::sun_color)
      .field("sun_intensity", &Atmosphere::sun_intensity);
}

}  // namespace eng
