/*
 * Wins when red is gone and loses when green or blue is, or when the tagged enemy enters the
 * trigger.
 */
#include "game/characters/watchers1/level_1_failed.h"

#include "engine/core/Reflect.h"
#include "game/common/Tags.h"

namespace game {

std::vector<FirstGenerationWatcher::Rule> level_1_failed::rules() const {
  // Red is tested first, so red and green found gone in one frame still win.
  return {Rule{{&civil_red}, false, true}, Rule{{&civil_green}, false, false},
          Rule{{&civil_blue}, false, false}};
}

std::string_view level_1_failed::failing_entry() const { return tags::civil_enemy; }

void level_1_failed::describe(eng::ClassBuilder<level_1_failed>& c) {
  c.base<FirstGenerationWatcher>();
  c.field("civil_red", &level_1_failed::civil_red)
      .field("civil_blue", &level_1_failed::civil_blue)
      .field("civil_green", &level_1_failed::civil_green);
}

}  // namespace game
