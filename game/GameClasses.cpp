#include "game/GameClasses.h"

#include "game/characters/CharactersBehaviourClasses.h"
#include "game/characters/CharactersLevelAIClasses.h"
#include "game/mission/MissionDamageClasses.h"
#include "game/mission/MissionRifleClasses.h"
#include "game/rules/RulesBriefingClasses.h"
#include "game/rules/RulesOutcomeClasses.h"
#include "game/rules/RulesResultsClasses.h"
#include "game/rules/RulesTutorialClasses.h"
#include "game/rules/RulesTypewriterClasses.h"

namespace game {

void register_game_classes(eng::ClassRegistry& reg) {
  register_characters_classes_behaviour(reg);
  register_characters_classes_levelai(reg);
  register_mission_classes_damage(reg);
  register_mission_classes_rifle(reg);
  register_rules_classes_briefing(reg);
  register_rules_classes_outcome(reg);
  register_rules_classes_results(reg);
  register_rules_classes_tutorial(reg);
  register_rules_classes_typewriter(reg);
}

}  // namespace game
