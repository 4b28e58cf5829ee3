/*
 * Turns the stored zero-based mission into a one-based number and sends it twice, in the event
 * name and as a parameter: a stored 0 gives "Level_1_Start_v42" with level_index 1.
 */
#include "game/shell/ads/AnalyticScript.h"

#include "engine/core/App.h"
#include "engine/services/Services.h"
#include "engine/store/PrefsStore.h"
#include "game/common/Keys.h"

namespace game {

std::string AnalyticScript::event_name(int shown_mission) {
  return "Level_" + std::to_string(shown_mission) + "_Start_v42";
}

void AnalyticScript::start() {
  int shown = app().prefs().get_int(keys::level_num) + 1;
  app().system<eng::Services>().analytics().send(event_name(shown), {{"level_index", shown}});
}

}  // namespace game
