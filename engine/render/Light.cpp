/*
 * Keeps a light in the render world while it is enabled, and translates its kind to and from text
 * for the reflected property.
 */
#include "engine/render/Light.h"

#include <stdexcept>

#include "engine/core/App.h"
#include "engine/core/Math.h"
#include "engine/render/RenderWorld.h"
#include "engine/scene/GameObject.h"

namespace eng {

Vec3 Light::direction() const { return game_object().forward(); }

// These words must match the ones the setter accepts, or a kind that is read out could not be set
// again.
std::string Light::kind_name() const { return kind == LightType::Point ? "point" : "directional"; }

// An unknown name throws before anything is assigned, so the light keeps its kind.
void Light::set_kind_name(const std::string& name) {
  if (name == "directional")
    kind = LightType::Directional;
  else if (name == "point")
    kind = LightType::Point;
  else
    throw std::invalid_argument("unknown light type \"" + name + "\", expected directional or point");
}

void Light::on_enable() { app().system<RenderWorld>().add(*this); }

void Light::on_disable() {
  if (RenderWorld* w = app().find_system<RenderWorld>()) w->remove(*this);
}

void Light::describe(ClassBuilder<Light>& c) {
  c.property("kind", &Light::kind_name, &Light::set_kind_name)
      .field("intensity", &Light::intensity)
      .field("color", &Light::color)
      .field("range", &Light::range);
}

}  // namespace eng
