/*
 * Makes the mission briefing component known to a class registry under its name.
 */
#include "game/rules/RulesBriefingClasses.h"

#include "game/rules/mission_briefing_script.h"

namespace game {

void register_rules_classes_briefing(eng::ClassRegistry& reg) {
  reg.add<mission_briefing_script>("mission_briefing_script");
}

}  // namespace game
