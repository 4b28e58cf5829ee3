// Two pairs of innocents (red, green) and the blue pair who must both go.
#pragma once

#include "game/characters/watchers1/FirstGenerationWatcher.h"

namespace game {

class level_6_failed : public FirstGenerationWatcher {
 public:
  eng::Ref<eng::GameObject> civil_red, civil_red1, civil_green, civil_green1, civil_blue, civil_blue1;

  static void describe(eng::ClassBuilder<level_6_failed>& c);

 protected:
  std::vector<Rule> rules() const override;
};

}  // namespace game
