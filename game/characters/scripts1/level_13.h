// The hostage: her captor holds her; a body shot anywhere sends her running.
#pragma once

#include "engine/scene/Component.h"

namespace eng {
class Animator;
}

namespace game {

class level_13 : public eng::Component {
 public:
  eng::Ref<eng::GameObject> male;
  eng::Ref<eng::GameObject> male_ragdoll;  // read by nothing
  eng::Ref<eng::Animator> female2;

  void start() override;
  void update() override;

  static void describe(eng::ClassBuilder<level_13>& c);
};

}  // namespace game
