// Fills a target text with the line of the mission being played.
#pragma once

#include <string>
#include <vector>

#include "engine/scene/Component.h"

namespace eng {
class Text;
}  // namespace eng

namespace game {

class ShowingTargerText : public eng::Component {
 public:
  eng::Ref<eng::Text> TargetText;
  // One line per mission index (scene data).
  std::vector<std::string> Texts;

  void start() override;

  static void describe(eng::ClassBuilder<ShowingTargerText>& c);
};

}  // namespace game
