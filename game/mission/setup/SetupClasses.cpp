// The mission scene's set-up: the reload cycle, the player's place and the look.
#include "game/GameClasses.h"
#include "game/mission/setup/Player.h"
#include "game/mission/setup/Respawn.h"
#include "game/mission/setup/SetPositionOfPlayer.h"
#include "game/mission/setup/level_loading.h"
#include "game/mission/setup/look.h"

namespace game {

void register_setup_classes(eng::ClassRegistry& reg) {
  reg.add<level_loading>("level_loading");
  reg.add<SetPositionOfPlayer>("SetPositionOfPlayer");
  reg.add<Player>("Player");
  reg.add<look>("look");
  reg.add<Respawn>("Respawn");
}

}  // namespace game
