// The victim and the perpetrator: the victim is tested first.
#pragma once

#include "game/characters/watchers1/FirstGenerationWatcher.h"

namespace game {

class level_15_failed : public FirstGenerationWatcher {
 public:
  eng::Ref<eng::GameObject> civil_victim, civil_perpetrator;

  static void describe(eng::ClassBuilder<level_15_failed>& c);

 protected:
  std::vector<Rule> rules() const override;
};

}  // namespace game
