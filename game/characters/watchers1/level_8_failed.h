// A single target who must go before the helicopter reaches its pad.
#pragma once

#include "game/characters/watchers1/FirstGenerationWatcher.h"

namespace game {

class level_8_failed : public FirstGenerationWatcher {
 public:
  eng::Ref<eng::GameObject> civil;

  static void describe(eng::ClassBuilder<level_8_failed>& c);

 protected:
  std::vector<Rule> rules() const override;
  std::string_view failing_entry() const override;
};

}  // namespace game
