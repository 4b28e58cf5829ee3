// The rifle: firing, zoom, the view controller and the rifle in the hands.
#include "game/GameClasses.h"
#include "game/mission/rifle/CameraZoominEffect.h"
#include "game/mission/rifle/FPSController.h"
#include "game/mission/rifle/FPSInputController.h"
#include "game/mission/rifle/Gun.h"
#include "game/mission/rifle/GunHanddle.h"
#include "game/mission/rifle/Gun_modyfying.h"
#include "game/mission/rifle/MyZoomScript.h"
#include "game/mission/rifle/SetTimeScaleToOneOnSlider.h"
#include "game/mission/rifle/StageRifle.h"
#include "game/mission/rifle/gunNewBehaviourScript.h"
#include "game/mission/rifle/gun_rotatation.h"

namespace game {

// Enters the rifle components in the class registry, each under a string equal to its C++ type
// name. The string is separate from the type argument, so renaming a class in code leaves its
// registered name unchanged until the string is edited too. A new component of this group needs
// its own line here and its header included above.
void register_rifle_classes(eng::ClassRegistry& reg) {
  reg.add<Gun>("Gun");
  reg.add<GunHanddle>("GunHanddle");
  reg.add<FPSInputController>("FPSInputController");
  reg.add<FPSController>("FPSController");
  reg.add<MyZoomScript>("MyZoomScript");
  reg.add<CameraZoominEffect>("CameraZoominEffect");
  reg.add<SetTimeScaleToOneOnSlider>("SetTimeScaleToOneOnSlider");
  reg.add<Gun_modyfying>("Gun_modyfying");
  reg.add<gun_rotatation>("gun_rotatation");
  reg.add<gunNewBehaviourScript>("gunNewBehaviourScript");
  reg.add<StageRifle>("StageRifle");
}

}  // namespace game
