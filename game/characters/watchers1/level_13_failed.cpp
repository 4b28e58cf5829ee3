/*
 * Loses when civil is gone and wins when only villian is.
 */
#include "game/characters/watchers1/level_13_failed.h"

#include "engine/core/Reflect.h"

namespace game {

std::vector<FirstGenerationWatcher::Rule> level_13_failed::rules() const {
  // The last flag is the result: false writes a failure, true a win.
  return {Rule{{&civil}, false, false}, Rule{{&villian}, false, true}};
}

void level_13_failed::describe(eng::ClassBuilder<level_13_failed>& c) {
  c.base<FirstGenerationWatcher>();
  c.field("civil", &level_13_failed::civil).field("villian", &level_13_failed::villian);
}

}  // namespace game
