/*
 * Ties a drawable component to the render world and to reflection. Enabling registers the
 * component with RenderWorld and disabling takes it out; in between, model_matrix supplies its
 * placement. Shapes travel as text through the described property, so both name conversions must
 * agree.
 */
#include "engine/render/Visual.h"

#include <stdexcept>

#include "engine/core/App.h"
#include "engine/core/Math.h"
#include "engine/render/RenderWorld.h"
#include "engine/scene/GameObject.h"

namespace eng {

std::string Visual::shape_name(Shape s) {
  switch (s) {
    case Shape::Box:
      return "box";
    case Shape::Sphere:
      return "sphere";
    case Shape::Capsule:
      return "capsule";
    case Shape::Cylinder:
      return "cylinder";
    case Shape::Plane:
      return "plane";
    case Shape::Quad:
      return "quad";
  }
  return "box";
}

Shape Visual::shape_from(const std::string& name) {
  // Reverses shape_name by trying each listed shape, so a new shape must be added to this list,
  // the switch and the message.
  for (Shape s : {Shape::Box, Shape::Sphere, Shape::Capsule, Shape::Cylinder, Shape::Plane, Shape::Quad})
    if (shape_name(s) == name) return s;
  throw std::invalid_argument("unknown shape \"" + name +
                              "\", expected box, sphere, capsule, cylinder, plane or quad");
}

Mat4 Visual::model_matrix() const {
  // The right-hand factor applies first: size 2 on x under an object scale of 3 gives a width of
  // 6.
  return game_object().local_to_world() * Mat4::trs(offset, Quat::identity(), size);
}

void Visual::on_enable() { app().system<RenderWorld>().add(*this); }

void Visual::on_disable() {
  if (RenderWorld* w = app().find_system<RenderWorld>()) w->remove(*this);
}

void Visual::describe(ClassBuilder<Visual>& c) {
  c.property("shape", &Visual::shape_text, &Visual::set_shape_text)
      .field("size", &Visual::size)
      .field("offset", &Visual::offset)
      .field("color", &Visual::color)
      .field("visible", &Visual::visible)
      .field("part", &Visual::part)
      .field("layer", &Visual::layer);
}

}  // namespace eng
