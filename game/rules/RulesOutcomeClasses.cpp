/*
 * Adds the mission rule set, the counters, the play controller and a few small scene components to
 * a class registry, each under a string equal to its type name.
 */
#include "game/rules/RulesOutcomeClasses.h"

#include "game/rules/AnimatedUVs.h"
#include "game/rules/DecreaseCounter.h"
#include "game/rules/EnemyCounter.h"
#include "game/rules/GamePlay.h"
#include "game/rules/GameStat.h"
#include "game/rules/MyTween.h"
#include "game/rules/mission_initial_work.h"
#include "game/rules/sample.h"

namespace game {

// StageLevelCheck is not in this group although it works with GamePlay; register_rules_classes
// adds it.
void register_rules_classes_outcome(eng::ClassRegistry& reg) {
  reg.add<mission_initial_work>("mission_initial_work");
  reg.add<EnemyCounter>("EnemyCounter");
  reg.add<DecreaseCounter>("DecreaseCounter");
  reg.add<GameStat>("GameStat");
  reg.add<GamePlay>("GamePlay");
  reg.add<AnimatedUVs>("AnimatedUVs");
  reg.add<MyTween>("MyTween");
  reg.add<sample>("sample");
}

}  // namespace game
