/*
 * Wins when looch is gone, and loses when civil_man is gone or the tagged enemy enters the
 * trigger.
 */
#include "game/characters/watchers1/level_21_fail.h"

#include "engine/core/Reflect.h"
#include "game/common/Tags.h"

namespace game {

std::vector<FirstGenerationWatcher::Rule> level_21_fail::rules() const {
  // The win is tested first, so both found gone in one frame win.
  return {Rule{{&looch}, false, true}, Rule{{&civil_man}, false, false}};
}

std::string_view level_21_fail::failing_entry() const { return tags::civil_enemy; }

void level_21_fail::describe(eng::ClassBuilder<level_21_fail>& c) {
  c.base<FirstGenerationWatcher>();
  c.field("looch", &level_21_fail::looch).field("civil_man", &level_21_fail::civil_man);
}

}  // namespace game
