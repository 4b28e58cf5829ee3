// The mission list, the upgrade status icons, and the stage picker of the timed stages.
#include "engine/core/Reflect.h"
#include "game/GameClasses.h"
#include "game/progression/IconHandler.h"
#include "game/progression/MyLevelSelection.h"
#include "game/progression/levelSelection.h"
#include "game/progression/unlock_level.h"

namespace game {

void register_progression_classes(eng::ClassRegistry& reg) {
  reg.add<MyLevelSelection>("MyLevelSelection");
  reg.add<IconHandler>("IconHandler");
  reg.add<unlock_level>("unlock_level");
  reg.add<levelSelection>("levelSelection");
}

}  // namespace game
