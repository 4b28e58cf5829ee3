// A scripted weapon in a set piece that fires forever, a bullet a second.
#pragma once

#include "engine/scene/Component.h"

namespace game {

class gunNewBehaviourScript : public eng::Component {
 public:
  static constexpr float kFireInterval = 1;
  static constexpr const char* kFireFlag = "Fire";

  eng::TemplateRef bullet;
  eng::Ref<eng::GameObject> start_point;
  float bullet_force = 0;

  void start() override;

  // The firing loop.
  eng::Sequence Fire();

  static void describe(eng::ClassBuilder<gunNewBehaviourScript>& c);
};

}  // namespace game
