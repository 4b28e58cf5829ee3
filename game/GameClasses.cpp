#include "game/GameClasses.h"

#include "game/rules/RulesBriefingClasses.h"

namespace game {

void register_game_classes(eng::ClassRegistry& reg) {
  register_rules_classes_briefing(reg);
}

}  // namespace game
