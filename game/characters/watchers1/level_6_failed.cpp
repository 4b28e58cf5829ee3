/*
 * Describes a mission of three pairs to the base watcher as two losing rules and one winning rule.
 */
#include "game/characters/watchers1/level_6_failed.h"

#include "engine/core/Reflect.h"

namespace game {

std::vector<FirstGenerationWatcher::Rule> level_6_failed::rules() const {
  // The first flag asks for the whole pair, the second makes it a win: one red death loses, one
  // blue death decides nothing.
  return {Rule{{&civil_red, &civil_red1}, false, false}, Rule{{&civil_green, &civil_green1}, false, false},
          Rule{{&civil_blue, &civil_blue1}, true, true}};
}

void level_6_failed::describe(eng::ClassBuilder<level_6_failed>& c) {
  c.base<FirstGenerationWatcher>();
  c.field("civil_red", &level_6_failed::civil_red)
      .field("civil_red1", &level_6_failed::civil_red1)
      .field("civil_green", &level_6_failed::civil_green)
      .field("civil_green1", &level_6_failed::civil_green1)
      .field("civil_blue", &level_6_failed::civil_blue)
      .field("civil_blue1", &level_6_failed::civil_blue1);
}

}  // namespace game
