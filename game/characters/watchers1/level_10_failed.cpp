/*
 * Wins the mission once its one watched person is gone; the base class does the watching.
 */
#include "game/characters/watchers1/level_10_failed.h"

#include "engine/core/Reflect.h"

namespace game {

std::vector<FirstGenerationWatcher::Rule> level_10_failed::rules() const {
  // The flags are all, which makes no difference with one person, and complete.
  return {Rule{{&civil}, false, true}};
}

void level_10_failed::describe(eng::ClassBuilder<level_10_failed>& c) {
  c.base<FirstGenerationWatcher>();
  c.field("civil", &level_10_failed::civil);
}

}  // namespace game
