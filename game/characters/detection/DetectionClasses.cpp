// Detection and the steady-aim skill.
#include "game/GameClasses.h"
#include "game/characters/detection/Stealth_recovery.h"

namespace game {

void register_detection_classes(eng::ClassRegistry& reg) { reg.add<Stealth_recovery>("Stealth_recovery"); }

}  // namespace game
