/*
 * Saves the local time of day as seconds since midnight (01:00:05 gives 3605) and flushes at once
 * instead of waiting for a later save.
 */
#include "game/shell/ads/TimePlan.h"

#include "engine/core/App.h"
#include "engine/services/Services.h"  // the local time of day
#include "engine/store/PrefsStore.h"
#include "game/common/Keys.h"

namespace game {

void TimePlan::start() {
  eng::PrefsStore& prefs = app().prefs();
  prefs.set_int(keys::TimeNow,
                app().system<eng::Services>().platform().local_time_of_day().seconds_since_midnight());
  prefs.flush();
}

}  // namespace game
