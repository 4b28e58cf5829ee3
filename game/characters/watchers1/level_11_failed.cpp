/*
 * Decides by when one person is removed: before the rope has entered the trigger it is a failure,
 * afterwards a win.
 */
#include "game/characters/watchers1/level_11_failed.h"

#include "engine/core/Reflect.h"
#include "engine/physics/Physics.h"
#include "engine/scene/GameObject.h"
#include "game/common/Tags.h"

namespace game {

using namespace eng;

void level_11_failed::start() {
  // Unlike in the base class, check starts false: here it means that the rope was reached.
  check = false;
  check1 = true;
  temp = false;
}

void level_11_failed::update() {
  if (check) {
    if (gone(civil1) && !temp) {
      // Clearing check sends the next frame into the check1 branch, where temp, set by report(),
      // keeps the win from turning into a failure.
      check = false;
      report(true);
    }
  } else if (check1) {
    if (gone(civil1) && !temp) {
      check1 = false;
      report(false);
    }
  }
}

void level_11_failed::on_trigger_enter(Collider& other) {
  if (other.game_object().compare_tag(tags::Rope)) check = true;
}

void level_11_failed::describe(ClassBuilder<level_11_failed>& c) {
  c.base<FirstGenerationWatcher>();
  c.field("civil1", &level_11_failed::civil1).field("check1", &level_11_failed::check1);
}

}  // namespace game
