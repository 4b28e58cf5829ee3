// The man in the cap is the target, the beggar beside him is innocent.
#pragma once

#include "game/characters/watchers1/FirstGenerationWatcher.h"

namespace game {

class level_3_failed : public FirstGenerationWatcher {
 public:
  eng::Ref<eng::GameObject> civil_cap, civil_beg;

  static void describe(eng::ClassBuilder<level_3_failed>& c);

 protected:
  std::vector<Rule> rules() const override;
};

}  // namespace game
