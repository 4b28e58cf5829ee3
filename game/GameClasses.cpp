#include "game/GameClasses.h"

namespace game {

void register_game_classes(eng::ClassRegistry& reg) {
  register_setup_classes(reg);
  register_rifle_classes(reg);
  register_shot_classes(reg);
  register_cameras_classes(reg);
  register_rules_classes(reg);
  register_characters_classes(reg);
  register_scripts_classes(reg);
}

}  // namespace game
