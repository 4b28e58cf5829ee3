// The mission of the three coloured civilians: red is the target, green and blue are innocent, and
// the enemy must not reach the marked spot.
#pragma once

#include "game/characters/watchers1/FirstGenerationWatcher.h"

namespace game {

class level_1_failed : public FirstGenerationWatcher {
 public:
  eng::Ref<eng::GameObject> civil_red, civil_blue, civil_green;

  static void describe(eng::ClassBuilder<level_1_failed>& c);

 protected:
  std::vector<Rule> rules() const override;
  std::string_view failing_entry() const override;
};

}  // namespace game
