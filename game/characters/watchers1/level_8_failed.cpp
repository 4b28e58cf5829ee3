/*
 * Combines a winning rule for one person with a tag whose entry fails the mission, so the two
 * outcomes race.
 */
#include "game/characters/watchers1/level_8_failed.h"

#include "engine/core/Reflect.h"
#include "game/common/Tags.h"

namespace game {

std::vector<FirstGenerationWatcher::Rule> level_8_failed::rules() const {
  return {Rule{{&civil}, false, true}};
}

std::string_view level_8_failed::failing_entry() const { return tags::helicoptor; }

void level_8_failed::describe(eng::ClassBuilder<level_8_failed>& c) {
  c.base<FirstGenerationWatcher>();
  c.field("civil", &level_8_failed::civil);
}

}  // namespace game
