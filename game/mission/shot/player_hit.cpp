/*
 * Runs the death as a timed sequence: the failure is stored after the wait, once the dead view is
 * hidden again. A missing dead view skips the display, not the result.
 */
#include "game/mission/shot/player_hit.h"

#include "engine/core/App.h"
#include "engine/scene/GameObject.h"
#include "engine/store/PrefsStore.h"
#include "game/common/Keys.h"

namespace game {

using namespace eng;

Sequence player_hit::kill() {
  if (deadview) deadview->set_active(true);
  co_await wait(kDeadViewTime);
  if (deadview) deadview->set_active(false);
  app().prefs().set_string(keys::level_failed_complete, keys::level_failed_complete_failed);
}

void player_hit::describe(ClassBuilder<player_hit>& c) {
  c.field("deadview", &player_hit::deadview).op("kill", &player_hit::kill);
}

}  // namespace game
