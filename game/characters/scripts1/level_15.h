// The execution: the victim kneels and prays, the perpetrator aims at him.
#pragma once

#include "engine/scene/Component.h"

namespace eng {
class Animator;
}

namespace game {

class level_15 : public eng::Component {
 public:
  eng::Ref<eng::Animator> animvictim, animvillian;

  void start() override;

  static void describe(eng::ClassBuilder<level_15>& c);
};

}  // namespace game
