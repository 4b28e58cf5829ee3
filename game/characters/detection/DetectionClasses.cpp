// Detection and the steady-aim skill.
#include "engine/core/App.h"
#include "engine/core/Reflect.h"
#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"
#include "game/GameClasses.h"
#include "game/characters/detection/Stealth_recovery.h"
#include "game/characters/detection/StopBoss.h"

namespace game {

void register_detection_classes(eng::ClassRegistry& reg) {
  reg.add<Stealth_recovery>("Stealth_recovery");
  // The boss's stop points of mission 47.
  reg.add<StopBoss>("StopBoss");
}

}  // namespace game
