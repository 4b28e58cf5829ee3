// The app around the missions: splash, scene switches, main menu and settings.
#include "engine/core/Reflect.h"
#include "game/GameClasses.h"
#include "game/shell/MainMenu.h"
#include "game/shell/NewSplashScript.h"
#include "game/shell/SplashScript.h"
#include "game/shell/_loading_screen.h"
#include "game/shell/initial_scene.h"
#include "game/shell/start_game_new.h"

namespace game {

void register_shell_classes(eng::ClassRegistry& reg) {
  reg.add<MainMenu>("MainMenu");
  reg.add<NewSplashScript>("NewSplashScript");
  reg.add<SplashScript>("SplashScript");
  reg.add<initial_scene>("initial_scene");
  reg.add<_loading_screen>("_loading_screen");
  reg.add<start_game_new>("start_game_new");
}

}  // namespace game
