/*
 * Wins when green is gone and loses when red or blue is, or when the tagged enemy enters the
 * trigger.
 */
#include "game/characters/watchers1/level_2_failed.h"

#include "engine/core/Reflect.h"
#include "game/common/Tags.h"

namespace game {

std::vector<FirstGenerationWatcher::Rule> level_2_failed::rules() const {
  // Order settles ties within a frame: red with green loses, green with blue wins.
  return {Rule{{&civil_red}, false, false}, Rule{{&civil_green}, false, true},
          Rule{{&civil_blue}, false, false}};
}

std::string_view level_2_failed::failing_entry() const { return tags::civil_enemy; }

void level_2_failed::describe(eng::ClassBuilder<level_2_failed>& c) {
  c.base<FirstGenerationWatcher>();
  c.field("civil_red", &level_2_failed::civil_red)
      .field("civil_blue", &level_2_failed::civil_blue)
      .field("civil_green", &level_2_failed::civil_green);
}

}  // namespace game
