// Switches one flag of its object's animation controller on as the object starts.
#pragma once

#include <string>

#include "engine/scene/Component.h"

namespace game {

class onAnimatoionOnStartOfAnimator : public eng::Component {
 public:
  std::string NameOfAnim;

  void start() override;

  static void describe(eng::ClassBuilder<onAnimatoionOnStartOfAnimator>& c);
};

}  // namespace game
