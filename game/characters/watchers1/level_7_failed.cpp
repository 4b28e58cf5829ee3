/*
 * Gives the base watcher one winning rule about a single person, and registers that person's
 * reference for reflection.
 */
#include "game/characters/watchers1/level_7_failed.h"

#include "engine/core/Reflect.h"

namespace game {

std::vector<FirstGenerationWatcher::Rule> level_7_failed::rules() const {
  return {Rule{{&civil}, false, true}};
}

void level_7_failed::describe(eng::ClassBuilder<level_7_failed>& c) {
  c.base<FirstGenerationWatcher>();
  c.field("civil", &level_7_failed::civil);
}

}  // namespace game
