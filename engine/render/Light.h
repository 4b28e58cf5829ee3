// A light of the scene: the sun (directional, along the object's forward) or a lamp (point).
#pragma once

#include <string>

#include "engine/core/Math.h"
#include "engine/scene/Component.h"

namespace eng {

enum class LightType { Directional, Point };

class Light : public Component {
 public:
  LightType kind = LightType::Directional;
  float intensity = 1;
  Color color = Color::white();
  float range = 10;  // point lights: how far the light reaches

  // The direction light travels in (directional lights): the object's forward.
  Vec3 direction() const;

  void on_enable() override;
  void on_disable() override;

  static void describe(ClassBuilder<Light>& c);

 private:
  std::string kind_name() const;
  void set_kind_name(const std::string& name);
};

}  // namespace eng
