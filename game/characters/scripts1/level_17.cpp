/*
 * Polls two people each frame until one of them is gone, then writes the mission result and stops
 * polling through check and temp.
 */
#include "game/characters/scripts1/level_17.h"

#include "engine/core/Reflect.h"
#include "game/characters/watchers1/FirstGenerationWatcher.h"

namespace game {

void level_17::start() {
  check = true;
  temp = false;
}

void level_17::update() {
  if (!check) return;
  bool complete = false;
  // If both are gone in the same frame this branch is taken, so the result is written as complete.
  if (FirstGenerationWatcher::gone(civil_gangster) && !temp) {
    complete = true;
  } else if (!(FirstGenerationWatcher::gone(civil_security) && !temp)) {
    return;
  }
  check = false;
  temp = true;
  FirstGenerationWatcher::write_result(app(), complete);
}

void level_17::describe(eng::ClassBuilder<level_17>& c) {
  c.field("civil_security", &level_17::civil_security)
      .field("civil_gangster", &level_17::civil_gangster)
      .field("check", &level_17::check)
      .field("temp", &level_17::temp);
}

}  // namespace game
