// The mission statement panel of the mission list: types the statement of the mission to play
// next (or the one the player picks), shows the equipped gun's picture and the mission heading,
// and keeps the index of the mission shown, which the mission list starts.
#pragma once

#include <string>
#include <vector>

#include "engine/scene/Component.h"

namespace eng {
class Text;
}

namespace game {

class AnimatedText;

struct AnimatedTextStatics {
  eng::Ref<AnimatedText> ani;  // the last activated panel
};

class AnimatedText : public eng::Component {
 public:
  eng::Ref<eng::Text> TextArea;
  std::vector<std::string> MissionStateMent;
  int stringIndex = 0;
  int CharterIndex = 0;  // not read
  std::vector<eng::Ref<eng::GameObject>> guns_img;
  eng::Ref<eng::GameObject> mission_number;
  float waitTime = 0.025f;  // not read: the typing keeps the fixed step of waitforsec
  float waitforsec = 0.025f;

  void on_enable() override;
  void start() override;

  eng::Sequence typewriterEffect();
  void mission_heading(int val);
  void textcall();

  static void describe(eng::ClassBuilder<AnimatedText>& c);

 private:
  void start_typing();
  void report(const std::string& what) const;
};

}  // namespace game
