/*
 * Wins when the thief is gone, and loses when a civilian is gone or the car enters the trigger.
 */
#include "game/characters/watchers1/level_14_failed.h"

#include "engine/core/Reflect.h"
#include "game/common/Tags.h"

namespace game {

std::vector<FirstGenerationWatcher::Rule> level_14_failed::rules() const {
  // One civilian is enough, as all is false. This rule comes first, so thief and civilian found
  // gone in one frame lose.
  return {Rule{{&civil_red, &civil_green, &civil_blue}, false, false}, Rule{{&thief}, false, true}};
}

std::string_view level_14_failed::failing_entry() const { return tags::car; }

void level_14_failed::describe(eng::ClassBuilder<level_14_failed>& c) {
  c.base<FirstGenerationWatcher>();
  c.field("civil_red", &level_14_failed::civil_red)
      .field("civil_green", &level_14_failed::civil_green)
      .field("civil_blue", &level_14_failed::civil_blue)
      .field("thief", &level_14_failed::thief);
}

}  // namespace game
