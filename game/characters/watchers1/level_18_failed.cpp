/*
 * Wins when both persons are gone, unless the tagged entry has lost the mission first.
 */
#include "game/characters/watchers1/level_18_failed.h"

#include "engine/core/Reflect.h"
#include "game/common/Tags.h"

namespace game {

std::vector<FirstGenerationWatcher::Rule> level_18_failed::rules() const {
  // Here all is true: with only civil gone, the rule does not hold and watching goes on.
  return {Rule{{&civil, &civil_1}, true, true}};
}

std::string_view level_18_failed::failing_entry() const { return tags::helicoptor; }

void level_18_failed::describe(eng::ClassBuilder<level_18_failed>& c) {
  c.base<FirstGenerationWatcher>();
  c.field("civil", &level_18_failed::civil).field("civil_1", &level_18_failed::civil_1);
}

}  // namespace game
