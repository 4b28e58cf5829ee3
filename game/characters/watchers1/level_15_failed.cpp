/*
 * Pits two persons against each other: the victim gone loses, the perpetrator gone wins.
 */
#include "game/characters/watchers1/level_15_failed.h"

#include "engine/core/Reflect.h"

namespace game {

std::vector<FirstGenerationWatcher::Rule> level_15_failed::rules() const {
  // If both are found gone in one frame, the first rule writes the failure and the second is not
  // tested.
  return {Rule{{&civil_victim}, false, false}, Rule{{&civil_perpetrator}, false, true}};
}

void level_15_failed::describe(eng::ClassBuilder<level_15_failed>& c) {
  c.base<FirstGenerationWatcher>();
  c.field("civil_victim", &level_15_failed::civil_victim)
      .field("civil_perpetrator", &level_15_failed::civil_perpetrator);
}

}  // namespace game
