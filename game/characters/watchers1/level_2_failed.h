// Red and blue are innocent, green is the target; the enemy must not reach the marked spot.
#pragma once

#include "game/characters/watchers1/FirstGenerationWatcher.h"

namespace game {

class level_2_failed : public FirstGenerationWatcher {
 public:
  eng::Ref<eng::GameObject> civil_red, civil_blue, civil_green;

  static void describe(eng::ClassBuilder<level_2_failed>& c);

 protected:
  std::vector<Rule> rules() const override;
  std::string_view failing_entry() const override;
};

}  // namespace game
