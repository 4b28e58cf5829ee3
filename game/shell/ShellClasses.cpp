// The app around the missions: splash, scene switches, main menu and settings.
#include "engine/core/Reflect.h"
#include "game/GameClasses.h"
#include "game/shell/MainMenu.h"

namespace game {

void register_shell_classes(eng::ClassRegistry& reg) { reg.add<MainMenu>("MainMenu"); }

}  // namespace game
