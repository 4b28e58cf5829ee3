/*
 * Fills the given registry with the game's component classes by calling the folders' tables one
 * after another. A new folder table needs both a declaration in the header and a call here, or
 * this function leaves its classes out.
 */
#include "game/GameClasses.h"

namespace game {

void register_game_classes(eng::ClassRegistry& reg) {
  register_setup_classes(reg);
  register_rifle_classes(reg);
  register_shot_classes(reg);
  register_cameras_classes(reg);
  register_rules_classes(reg);
  register_characters_classes(reg);
  register_watchers_classes(reg);
  register_watchers1_classes(reg);
  register_detection_classes(reg);
  register_vehicles_classes(reg);
  register_setpieces_classes(reg);
  register_scripts_classes(reg);
  register_scripts1_classes(reg);
  register_routes_classes(reg);
  register_walkers_classes(reg);
  register_armory_classes(reg);
  register_cues_classes(reg);
  register_workshop_classes(reg);
  register_progression_classes(reg);
  register_shell_classes(reg);
  register_ads_classes(reg);
}

}  // namespace game
