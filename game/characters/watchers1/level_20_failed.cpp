/*
 * Wins only when all three persons are gone, and loses if the tagged enemy enters the trigger
 * before that.
 */
#include "game/characters/watchers1/level_20_failed.h"

#include "engine/core/Reflect.h"
#include "game/common/Tags.h"

namespace game {

std::vector<FirstGenerationWatcher::Rule> level_20_failed::rules() const {
  // A person never wired in does not count as gone, so one empty reference keeps this rule from
  // holding.
  return {Rule{{&civil_green, &civil_red, &civil_blue}, true, true}};
}

std::string_view level_20_failed::failing_entry() const { return tags::civil_enemy; }

void level_20_failed::describe(eng::ClassBuilder<level_20_failed>& c) {
  c.base<FirstGenerationWatcher>();
  c.field("civil_green", &level_20_failed::civil_green)
      .field("civil_red", &level_20_failed::civil_red)
      .field("civil_blue", &level_20_failed::civil_blue);
}

}  // namespace game
