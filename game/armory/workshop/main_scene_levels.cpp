/*
 * Carries the mission choice through the store from one scene load to the next. on_create() checks
 * the stored number and copies it to the key the briefing reads, while next() only raises the
 * number and reloads the scene, leaving the copy to the new instance's on_create(). The operations
 * all leave through go().
 */
#include "game/armory/workshop/main_scene_levels.h"

#include <algorithm>
#include <string>

#include "engine/core/App.h"
#include "engine/core/Reflect.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/SceneManager.h"
#include "engine/store/PrefsStore.h"
#include "game/common/Keys.h"
#include "game/common/SceneNames.h"

namespace game {

using namespace eng;

void main_scene_levels::on_create() {
  PrefsStore& prefs = app().prefs();
  time().time_scale = 1;
  int level = prefs.get_int(keys::level_num);
  if (level < 0 || level >= kMissions) {
    log().error("main_scene_levels on '" + game_object().path() + "': level_num " + std::to_string(level) +
                " is not a workshop mission (0 to " + std::to_string(kMissions - 1) + "); playing mission 0");
    // The corrected number is stored as well, so that next() counts on from mission 0 and not from
    // the bad value.
    level = 0;
    prefs.set_int(keys::level_num, level);
  }
  // The briefing spawns the mission of "level_num1".
  prefs.set_int(keys::level_num1, level);
}

void main_scene_levels::go(const std::string& scene) {
  // Time runs normally again before the load, so a frozen or slowed scene does not pass its time
  // scale on.
  time().time_scale = 1;
  app().scenes().load(scene);
}

// The workshop's front end when the build has it, else the main menu: home never leaves the
// player in a finished mission.
void main_scene_levels::home() {
  if (app().scenes().index_of(front_end) >= 0) {
    go(front_end);
    return;
  }
  log().warning("main_scene_levels: no scene \"" + front_end + "\" in the build; going to \"" +
                std::string(names::Menu_Scene) + "\"");
  go(std::string(names::Menu_Scene));
}
void main_scene_levels::restart() { go(std::string(names::main_scene)); }

void main_scene_levels::next() {
  PrefsStore& prefs = app().prefs();
  // The last mission is 21: there min(22, 21) gives 21, so next() plays it again.
  prefs.set_int(keys::level_num, std::min(prefs.get_int(keys::level_num) + 1, kMissions - 1));
  go(std::string(names::main_scene));
}

void main_scene_levels::describe(ClassBuilder<main_scene_levels>& c) {
  c.field("front_end", &main_scene_levels::front_end);
  c.op("home", &main_scene_levels::home)
      .op("restart", &main_scene_levels::restart)
      .op("next", &main_scene_levels::next);
}

}  // namespace game
