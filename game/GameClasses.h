// Registers every component class of the game under the game's own class names. Each folder of
// the game keeps its own table (`<Folder>Classes.cpp`); this is the list of those tables.
#pragma once

namespace eng {
class ClassRegistry;
}

namespace game {

void register_game_classes(eng::ClassRegistry& reg);

void register_setup_classes(eng::ClassRegistry& reg);        // game/mission/setup
void register_rifle_classes(eng::ClassRegistry& reg);        // game/mission/rifle
void register_shot_classes(eng::ClassRegistry& reg);         // game/mission/shot
void register_cameras_classes(eng::ClassRegistry& reg);      // game/mission/cameras
void register_rules_classes(eng::ClassRegistry& reg);        // game/rules
void register_characters_classes(eng::ClassRegistry& reg);   // game/characters
void register_watchers_classes(eng::ClassRegistry& reg);     // game/characters/watchers
void register_watchers1_classes(eng::ClassRegistry& reg);    // game/characters/watchers1
void register_detection_classes(eng::ClassRegistry& reg);    // game/characters/detection
void register_vehicles_classes(eng::ClassRegistry& reg);     // game/characters/vehicles
void register_setpieces_classes(eng::ClassRegistry& reg);    // game/characters/setpieces
void register_scripts_classes(eng::ClassRegistry& reg);      // game/characters/scripts
void register_scripts1_classes(eng::ClassRegistry& reg);     // game/characters/scripts1
void register_routes_classes(eng::ClassRegistry& reg);       // game/characters/routes
void register_walkers_classes(eng::ClassRegistry& reg);      // game/characters/walkers
void register_armory_classes(eng::ClassRegistry& reg);       // game/armory
void register_cues_classes(eng::ClassRegistry& reg);         // game/armory/cues
void register_workshop_classes(eng::ClassRegistry& reg);     // game/armory/workshop
void register_progression_classes(eng::ClassRegistry& reg);  // game/progression
void register_shell_classes(eng::ClassRegistry& reg);        // game/shell
void register_ads_classes(eng::ClassRegistry& reg);          // game/shell/ads

}  // namespace game
