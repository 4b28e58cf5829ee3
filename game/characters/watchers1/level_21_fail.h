// The looter is the target, the man beside him innocent; the enemy must not reach the marked spot.
#pragma once

#include "game/characters/watchers1/FirstGenerationWatcher.h"

namespace game {

class level_21_fail : public FirstGenerationWatcher {
 public:
  eng::Ref<eng::GameObject> looch, civil_man;

  static void describe(eng::ClassBuilder<level_21_fail>& c);

 protected:
  std::vector<Rule> rules() const override;
  std::string_view failing_entry() const override;
};

}  // namespace game
