// A single target.
#pragma once

#include "game/characters/watchers1/FirstGenerationWatcher.h"

namespace game {

class level_7_failed : public FirstGenerationWatcher {
 public:
  // rules() hands out a pointer to this member, so a returned rule must not outlive the component.
  eng::Ref<eng::GameObject> civil;

  static void describe(eng::ClassBuilder<level_7_failed>& c);

 protected:
  std::vector<Rule> rules() const override;
};

}  // namespace game
