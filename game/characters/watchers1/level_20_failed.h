// Three targets who must all go before the enemy reaches the marked spot.
#pragma once

#include "game/characters/watchers1/FirstGenerationWatcher.h"

namespace game {

class level_20_failed : public FirstGenerationWatcher {
 public:
  eng::Ref<eng::GameObject> civil_green, civil_red, civil_blue;

  static void describe(eng::ClassBuilder<level_20_failed>& c);

 protected:
  std::vector<Rule> rules() const override;
  std::string_view failing_entry() const override;
};

}  // namespace game
