/*
 * Stores full music and sound volume once; the flag it sets turns later calls into no-ops.
 */
#include "game/shell/FirstRun.h"

#include "engine/store/PrefsStore.h"
#include "game/common/Keys.h"

namespace game {

void init_first_run_volumes(eng::PrefsStore& prefs) {
  if (prefs.get_int(keys::sounds_firsttime) != 0) return;
  prefs.set_float(keys::music, 1.0f);
  prefs.set_float(keys::sound, 1.0f);
  prefs.set_int(keys::sounds_firsttime, 1);
}

}  // namespace game
