// What the front end draws for an object: one flat-shaded primitive with a colour. Characters are
// built from several, each naming the body part it stands for so the front end can pose it.
#pragma once

#include <string>

#include "engine/core/Math.h"
#include "engine/scene/Component.h"

namespace eng {

enum class Shape { Box, Sphere, Capsule, Cylinder, Plane, Quad };

class Visual : public Component {
 public:
  Shape shape = Shape::Box;
  // Extent along the object's axes before its scale: a box's sides; a sphere's, capsule's or
  // cylinder's diameter (x, z) and height (y); a plane's or quad's sides (x, z for a plane, x, y for a quad).
  Vec3 size = Vec3::one();
  Vec3 offset;  // centre in the object's own coordinates
  Color color = Color::white();
  bool visible = true;
  std::string part;  // body part posed by the front end, e.g. "head", "torso", "arm_l"; empty: none
  // Which cameras draw it: those whose culling mask has this bit (0 to 31).
  int layer = 0;

  // Drawn this frame: switched on, on an active object, and visible.
  bool shown() const { return visible && is_active_and_enabled(); }
  // Object space of a unit primitive centred at the origin to world space.
  Mat4 model_matrix() const;

  static std::string shape_name(Shape s);
  // Throws std::invalid_argument for an unknown name.
  static Shape shape_from(const std::string& name);

  void on_enable() override;
  void on_disable() override;

  static void describe(ClassBuilder<Visual>& c);

 private:
  std::string shape_text() const { return shape_name(shape); }
  void set_shape_text(const std::string& name) { shape = shape_from(name); }
};

}  // namespace eng
