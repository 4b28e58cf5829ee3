// The short-description panel: types the statement of the mission to play next, or of the
// mission the player picks.
#pragma once

#include <string>
#include <vector>

#include "engine/scene/Component.h"

namespace eng {
class Text;
}

namespace game {

class AnimatedText1;

struct AnimatedText1Statics {
  eng::Ref<AnimatedText1> ani;  // declared by the panel; nothing sets it
};

class AnimatedText1 : public eng::Component {
 public:
  eng::Ref<eng::Text> TextArea;  // not read
  std::vector<std::string> MissionStateMent;
  int stringIndex = 0;
  int CharterIndex = 0;  // not read
  eng::Ref<eng::Text> text_short_desp;
  float waitTime = 0.025f;  // not read: the typing keeps the fixed step of waitforsec
  float waitforsec = 0.025f;

  void on_enable() override;

  eng::Sequence typewriter_Effect_short_desp();
  void typewriter_of_heading(int val);

  static void describe(eng::ClassBuilder<AnimatedText1>& c);

 private:
  void start_typing();
};

}  // namespace game
