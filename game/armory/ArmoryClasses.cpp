// The rifles of the menu: gun selection, part upgrades and their cues.
#include "engine/core/Reflect.h"
#include "game/GameClasses.h"
#include "game/armory/GunSelection.h"
#include "game/armory/UpgradationOfGuns.h"
#include "game/armory/UpgradationWorkOnLevels.h"
#include "game/armory/UpgradeTutorial.h"
#include "game/armory/rotate_object.h"

namespace game {

void register_armory_classes(eng::ClassRegistry& reg) {
  reg.add<GunSelection>("GunSelection");
  reg.add<UpgradationOfGuns>("UpgradationOfGuns");
  reg.add<UpgradationWorkOnLevels>("UpgradationWorkOnLevels");
  reg.add<rotate_object>("rotate_object");
  reg.add<UpgradeTutorial>("UpgradeTutorial");
}

}  // namespace game
