// A statement panel that places the statement of the stored mission without typing it.
#pragma once

#include <string>
#include <vector>

#include "engine/scene/Component.h"

namespace eng {
class Text;
}

namespace game {

class AnimatedText2 : public eng::Component {
 public:
  std::vector<std::string> MissionStateMent;
  eng::Ref<eng::Text> text_short_desp;
  float waitTime = 0.025f;  // not read: the typing keeps the fixed step of waitforsec
  float waitforsec = 0.025f;

  void on_enable() override;

  // Nothing in the game starts it; kept for scene bindings.
  eng::Sequence typewriter_Effect_short_desp();

  static void describe(eng::ClassBuilder<AnimatedText2>& c);
};

}  // namespace game
