// The hostage and her captor: the hostage is tested first, so both dying together loses.
#pragma once

#include "game/characters/watchers1/FirstGenerationWatcher.h"

namespace game {

class level_13_failed : public FirstGenerationWatcher {
 public:
  eng::Ref<eng::GameObject> civil, villian;

  static void describe(eng::ClassBuilder<level_13_failed>& c);

 protected:
  std::vector<Rule> rules() const override;
};

}  // namespace game
