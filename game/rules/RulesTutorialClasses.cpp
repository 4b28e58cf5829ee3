/*
 * Adds the tutorial controller and the base pointer to a class registry under their type names.
 */
#include "game/rules/RulesTutorialClasses.h"

#include "engine/core/App.h"
#include "game/rules/IndicateBase.h"
#include "game/rules/TutorialLevel.h"

namespace game {

void register_rules_classes_tutorial(eng::ClassRegistry& reg) {
  reg.add<TutorialLevel>("TutorialLevel");
  reg.add<IndicateBase>("IndicateBase");
}

}  // namespace game
