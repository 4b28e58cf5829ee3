/*
 * Sets a winning rule for two soldiers against a losing entry by a civilian.
 */
#include "game/characters/watchers1/level_9_failed.h"

#include "engine/core/Reflect.h"
#include "game/common/Tags.h"

namespace game {

std::vector<FirstGenerationWatcher::Rule> level_9_failed::rules() const {
  // The first true asks for both: with one soldier left, nothing is won yet.
  return {Rule{{&soldier_1, &soldier_2}, true, true}};
}

std::string_view level_9_failed::failing_entry() const { return tags::Civilian; }

void level_9_failed::describe(eng::ClassBuilder<level_9_failed>& c) {
  c.base<FirstGenerationWatcher>();
  c.field("soldier_1", &level_9_failed::soldier_1).field("soldier_2", &level_9_failed::soldier_2);
}

}  // namespace game
