// The sack thief among three innocents; his car must not reach the marked spot.
#pragma once

#include "game/characters/watchers1/FirstGenerationWatcher.h"

namespace game {

class level_14_failed : public FirstGenerationWatcher {
 public:
  eng::Ref<eng::GameObject> civil_red, civil_green, civil_blue, thief;

  static void describe(eng::ClassBuilder<level_14_failed>& c);

 protected:
  std::vector<Rule> rules() const override;
  std::string_view failing_entry() const override;
};

}  // namespace game
