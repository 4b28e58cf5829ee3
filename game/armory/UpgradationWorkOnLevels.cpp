/*
 * Reads the stored progress, rifle and scope level once at start and passes them through a pure
 * function to get the slider's maximum. A result of 0 ends the start early, leaving slider and red
 * dot as they were.
 */
#include "game/armory/UpgradationWorkOnLevels.h"

#include "engine/core/App.h"
#include "engine/scene/GameObject.h"
#include "engine/store/PrefsStore.h"
#include "engine/ui/Slider.h"
#include "game/common/Keys.h"

namespace game {

using namespace eng;

int UpgradationWorkOnLevels::zoom_limit(int tutorial1, int tutorial2, int tutorial3, int gun,
                                        int scope_level) {
  // Rifle and scope level play no part until the third tutorial is done: progress 0, 0 gives 1,
  // then 1, 0 gives 2 and 1, 1 gives 3.
  if (tutorial3 == 0) {
    // The tutorial missions open the scope one step further each.
    if (tutorial1 == 0) return 1;
    if (tutorial1 == 1 && tutorial2 == 0) return 2;
    if (tutorial1 == 1 && tutorial2 == 1) return 3;
    return 0;
  }
  if (tutorial3 != 1) return 0;
  switch (gun) {
    case 1:
      return 5;
    case 2:
      return 7;
    case 0:
      // Only rifle 0 depends on its scope: levels 0 and 1 share 3, level 2 gives 4.
      switch (scope_level) {
        case 0:
        case 1:
          return 3;
        case 2:
          return 4;
        case 3:
          return 5;
        default:
          return 0;
      }
    default:
      return 0;
  }
}

void UpgradationWorkOnLevels::start() {
  PrefsStore& p = app().prefs();
  int t3 = p.get_int(keys::Tutorial_lvl3);
  int limit = zoom_limit(p.get_int(keys::Tutorial_lvl1), p.get_int(keys::Tutorial_lvl2), t3,
                         p.get_int(keys::gun), p.get_int(keys::GunScope1));
  if (limit == 0) return;
  // A missing slider is logged, but the red dot is still handled below.
  if (ZoomSlider) {
    ZoomSlider->set_max_value(static_cast<float>(limit));
  } else {
    log().error("UpgradationWorkOnLevels on '" + game_object().path() + "': no ZoomSlider to limit to " +
                std::to_string(limit));
  }
  if (t3 == 1 && RedDot) RedDot->set_active(true);
}

void UpgradationWorkOnLevels::describe(ClassBuilder<UpgradationWorkOnLevels>& c) {
  c.field("ZoomSlider", &UpgradationWorkOnLevels::ZoomSlider)
      .field("RedDot", &UpgradationWorkOnLevels::RedDot);
}

}  // namespace game
