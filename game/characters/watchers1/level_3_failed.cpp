/*
 * Wins when civil_cap is gone and loses when civil_beg is.
 */
#include "game/characters/watchers1/level_3_failed.h"

#include "engine/core/Reflect.h"

namespace game {

std::vector<FirstGenerationWatcher::Rule> level_3_failed::rules() const {
  // With both found gone in one frame, the first rule writes the win.
  return {Rule{{&civil_cap}, false, true}, Rule{{&civil_beg}, false, false}};
}

void level_3_failed::describe(eng::ClassBuilder<level_3_failed>& c) {
  c.base<FirstGenerationWatcher>();
  c.field("civil_cap", &level_3_failed::civil_cap).field("civil_beg", &level_3_failed::civil_beg);
}

}  // namespace game
