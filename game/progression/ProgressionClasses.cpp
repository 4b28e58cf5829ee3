// The mission list and the upgrade status icons.
#include "engine/core/Reflect.h"
#include "game/GameClasses.h"
#include "game/progression/IconHandler.h"
#include "game/progression/MyLevelSelection.h"
#include "game/progression/unlock_level.h"

namespace game {

void register_progression_classes(eng::ClassRegistry& reg) {
  reg.add<MyLevelSelection>("MyLevelSelection");
  reg.add<IconHandler>("IconHandler");
  reg.add<unlock_level>("unlock_level");
}

}  // namespace game
