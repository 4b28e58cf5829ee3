// A statement panel that places the statement of the stored mission into the briefing text
// without typing it.
#pragma once

#include <string>
#include <vector>

#include "engine/scene/Component.h"

namespace eng {
class Text;
}

namespace game {

class AnimatedText3 : public eng::Component {
 public:
  eng::Ref<eng::Text> TextArea;  // not read
  std::vector<std::string> MissionStateMent;
  int CharterIndex = 0;  // not read
  eng::Ref<eng::Text> text_desp;
  eng::Ref<eng::GameObject> mission_briefing;
  float waitforsec = 0.025f;

  void on_enable() override;

  // Nothing in the game starts it; kept for scene bindings.
  eng::Sequence typewriter_Effect();

  static void describe(eng::ClassBuilder<AnimatedText3>& c);
};

}  // namespace game
