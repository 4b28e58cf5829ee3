// The watchers of the workshop missions, which write their result into the store's result key.
#include "engine/core/Reflect.h"
#include "game/GameClasses.h"
#include "game/characters/watchers1/level_10_failed.h"
#include "game/characters/watchers1/level_11_failed.h"
#include "game/characters/watchers1/level_12_failed.h"
#include "game/characters/watchers1/level_12_failed1.h"
#include "game/characters/watchers1/level_13_failed.h"
#include "game/characters/watchers1/level_14_failed.h"
#include "game/characters/watchers1/level_15_failed.h"
#include "game/characters/watchers1/level_18_failed.h"
#include "game/characters/watchers1/level_1_failed.h"
#include "game/characters/watchers1/level_20_failed.h"
#include "game/characters/watchers1/level_21_fail.h"
#include "game/characters/watchers1/level_2_failed.h"
#include "game/characters/watchers1/level_3_failed.h"
#include "game/characters/watchers1/level_4_failed.h"
#include "game/characters/watchers1/level_5_failed.h"
#include "game/characters/watchers1/level_6_failed.h"
#include "game/characters/watchers1/level_7_failed.h"
#include "game/characters/watchers1/level_8_failed.h"
#include "game/characters/watchers1/level_9_failed.h"

namespace game {

// Gives each watcher type its registered text name. The type and the string are separate
// arguments, so renaming a class does not change its registered name unless the string is edited
// too. The entries follow the order of the includes, not the mission numbers.
void register_watchers1_classes(eng::ClassRegistry& reg) {
  reg.add<level_10_failed>("level_10_failed");
  // Overrides update() itself instead of supplying rules, because its result depends on an earlier
  // trigger entry.
  reg.add<level_11_failed>("level_11_failed");
  // This type and the next are bullet hit receivers, not per-frame watchers; a hit on this one
  // writes a failure.
  reg.add<level_12_failed>("level_12_failed");
  // The counterpart for the same mission: a hit on this one writes a win.
  reg.add<level_12_failed1>("level_12_failed1");
  reg.add<level_13_failed>("level_13_failed");
  reg.add<level_14_failed>("level_14_failed");
  reg.add<level_15_failed>("level_15_failed");
  reg.add<level_18_failed>("level_18_failed");
  reg.add<level_1_failed>("level_1_failed");
  reg.add<level_20_failed>("level_20_failed");
  // The name ends in _fail, not _failed; the string matches the type's spelling.
  reg.add<level_21_fail>("level_21_fail");
  reg.add<level_2_failed>("level_2_failed");
  reg.add<level_3_failed>("level_3_failed");
  reg.add<level_4_failed>("level_4_failed");
  reg.add<level_5_failed>("level_5_failed");
  reg.add<level_6_failed>("level_6_failed");
  reg.add<level_7_failed>("level_7_failed");
  reg.add<level_8_failed>("level_8_failed");
  reg.add<level_9_failed>("level_9_failed");
}

}  // namespace game
