// The older workshop screens: the four-gun workshop, its showcase and the older front end.
#include "engine/core/Reflect.h"
#include "game/GameClasses.h"
#include "game/armory/workshop/gun_upgrade.h"
#include "game/armory/workshop/main_scene_levels.h"
#include "game/armory/workshop/sniper_purchase.h"
#include "game/armory/workshop/start_script.h"

namespace game {

void register_workshop_classes(eng::ClassRegistry& reg) {
  reg.add<gun_upgrade>("gun_upgrade");
  reg.add<sniper_purchase>("sniper_purchase");
  reg.add<start_script>("start_script");
  reg.add<main_scene_levels>("main_scene_levels");
}

}  // namespace game
