/*
 * Makes the rifle scene's components known to the class registry by pairing each C++ type with its
 * own name as a string. The function only fills the registry it is handed, so it has to run before
 * anything looks these classes up there.
 */
#include "game/mission/MissionRifleClasses.h"

#include "game/mission/CameraZoominEffect.h"
#include "game/mission/FPSController.h"
#include "game/mission/FPSInputController.h"
#include "game/mission/Gun.h"
#include "game/mission/GunHanddle.h"
#include "game/mission/Gun_modyfying.h"
#include "game/mission/MyZoomScript.h"
#include "game/mission/Player.h"
#include "game/mission/Respawn.h"
#include "game/mission/SetPositionOfPlayer.h"
#include "game/mission/SetTimeScaleToOneOnSlider.h"
#include "game/mission/gunNewBehaviourScript.h"
#include "game/mission/gun_rotatation.h"
#include "game/mission/level_loading.h"
#include "game/mission/look.h"

namespace game {

void register_mission_classes_rifle(eng::ClassRegistry& reg) {
  reg.add<level_loading>("level_loading");
  reg.add<SetPositionOfPlayer>("SetPositionOfPlayer");
  reg.add<Player>("Player");
  reg.add<look>("look");
  reg.add<Respawn>("Respawn");
  reg.add<Gun>("Gun");
  // The double d is in the type name too; a lookup for "GunHandle" would not match this entry.
  reg.add<GunHanddle>("GunHanddle");
  reg.add<FPSInputController>("FPSInputController");
  reg.add<FPSController>("FPSController");
  reg.add<MyZoomScript>("MyZoomScript");
  reg.add<CameraZoominEffect>("CameraZoominEffect");
  reg.add<SetTimeScaleToOneOnSlider>("SetTimeScaleToOneOnSlider");
  // Likewise spelt as the type is, capital G included.
  reg.add<Gun_modyfying>("Gun_modyfying");
  reg.add<gun_rotatation>("gun_rotatation");
  reg.add<gunNewBehaviourScript>("gunNewBehaviourScript");
}

}  // namespace game
