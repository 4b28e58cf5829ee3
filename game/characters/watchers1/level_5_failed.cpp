/*
 * Judges a two-person mission by polling both people every update. Two flags shared through the
 * App say which phase is in force, and a tagged entry starts Wait(), which switches the phase
 * after its delay. The component's own temp flag is raised by report(), so one start yields one
 * result at most.
 */
#include "game/characters/watchers1/level_5_failed.h"

#include "engine/core/Reflect.h"
#include "engine/physics/Physics.h"
#include "engine/scene/GameObject.h"
#include "game/characters/watchers1/FirstGenerationWatcher.h"
#include "game/common/Tags.h"

namespace game {

using namespace eng;

void level_5_failed::start() { temp = false; }

void level_5_failed::report(bool complete) {
  temp = true;
  FirstGenerationWatcher::write_result(app(), complete);
}

void level_5_failed::update() {
  level_5_failedStatics& s = statics(app());
  const bool receiver_gone = FirstGenerationWatcher::gone(civil1);
  const bool giver_gone = FirstGenerationWatcher::gone(civil2);
  if (s.check) {
    if (receiver_gone && !temp) {
      s.check = false;
      s.check1 = false;
      report(true);
    }
    // If both went in the same frame, report(true) above has already raised temp, so the win
    // stands.
    if (giver_gone && !temp) {
      s.check1 = false;
      report(false);
    }
  }
  // The phase before the hand-over: check1 still holds, and either death loses.
  if (!s.check && s.check1 && ((giver_gone && !temp) || (receiver_gone && !temp))) {
    s.check1 = false;
    report(false);
  }
}

void level_5_failed::on_trigger_enter(Collider& other) {
  if (other.game_object().compare_tag(tags::Civilian)) start_sequence("Wait");
}

Sequence level_5_failed::Wait() {
  co_await wait(kHandOver);
  statics(app()).check = true;
  statics(app()).check1 = false;
}

void level_5_failed::describe(ClassBuilder<level_5_failed>& c) {
  c.static_field("check", &level_5_failedStatics::check)
      .static_field("check1", &level_5_failedStatics::check1);
  c.field("civil1", &level_5_failed::civil1)
      .field("civil2", &level_5_failed::civil2)
      .field("temp", &level_5_failed::temp);
  c.op("Wait", &level_5_failed::Wait);
}

}  // namespace game
