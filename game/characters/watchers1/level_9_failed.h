// Two soldiers who must both go before a civilian reaches the marked spot.
#pragma once

#include "game/characters/watchers1/FirstGenerationWatcher.h"

namespace game {

class level_9_failed : public FirstGenerationWatcher {
 public:
  eng::Ref<eng::GameObject> soldier_1, soldier_2;

  static void describe(eng::ClassBuilder<level_9_failed>& c);

 protected:
  std::vector<Rule> rules() const override;
  std::string_view failing_entry() const override;
  std::string_view entry_reason() const override { return "平民走到了士兵身边"; }
};

}  // namespace game
