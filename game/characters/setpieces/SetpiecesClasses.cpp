// Set pieces: the guards' detectors of the timed stages and the stop points of the missions.
#include "engine/core/App.h"
#include "engine/core/Reflect.h"
#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"
#include "game/GameClasses.h"
#include "game/characters/setpieces/DetectAndAlert.h"
#include "game/characters/setpieces/DetectAndAlert1.h"
#include "game/characters/setpieces/StopManForLevel26.h"
#include "game/characters/setpieces/bullet_hit_alert.h"

namespace game {

void register_setpieces_classes(eng::ClassRegistry& reg) {
  reg.add<DetectAndAlert>("DetectAndAlert");
  reg.add<DetectAndAlert1>("DetectAndAlert1");
  reg.add<bullet_hit_alert>("bullet_hit_alert");
  reg.add<StopManForLevel26>("StopManForLevel26");
}

}  // namespace game
