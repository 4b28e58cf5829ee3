// Detection, the steady-aim skill and the small set pieces of the scenery.
#include "engine/core/App.h"
#include "engine/core/Reflect.h"
#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"
#include "game/GameClasses.h"
#include "game/characters/detection/DestroyObject.h"
#include "game/characters/detection/Destroyer.h"
#include "game/characters/detection/LightBehaviorAuto.h"
#include "game/characters/detection/PlayParkourAnimation.h"
#include "game/characters/detection/Stealth_recovery.h"
#include "game/characters/detection/StopBoss.h"
#include "game/characters/detection/checkpoint_rotation.h"
#include "game/characters/detection/climb_down_level34.h"

namespace game {

void register_detection_classes(eng::ClassRegistry& reg) {
  reg.add<Stealth_recovery>("Stealth_recovery");
  // Missions 32 to 37: the ladder, the run start and the scenery's moving and breaking pieces.
  reg.add<climb_down_level34>("climb_down_level34");
  reg.add<PlayParkourAnimation>("PlayParkourAnimation");
  reg.add<checkpoint_rotation>("checkpoint_rotation");
  reg.add<LightBehaviorAuto>("LightBehaviorAuto");
  reg.add<DestroyObject>("DestroyObject");
  reg.add<Destroyer>("Destroyer");
  // The boss's stop points of mission 47.
  reg.add<StopBoss>("StopBoss");
}

}  // namespace game
