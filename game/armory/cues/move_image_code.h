// Glides a menu widget into the place of another one, slowing as it arrives.
#pragma once

#include "engine/core/Math.h"
#include "engine/scene/Component.h"

namespace eng {
class RectLayout;
}

namespace game {

class move_image_code : public eng::Component {
 public:
  eng::Ref<eng::RectLayout> faceButton;  // the widget moved: this object's own
  eng::Ref<eng::RectLayout> toward_point;
  eng::Vec3 buttonVelocity;
  float smoothTime = 0.2f;
  bool move_bool = false;

  void on_enable() override;
  void update() override;

  static void describe(eng::ClassBuilder<move_image_code>& c);
};

}  // namespace game
