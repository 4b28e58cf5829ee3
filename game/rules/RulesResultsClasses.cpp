/*
 * Adds the result screen, hint, target text, escape button and pause components to a class
 * registry. Each string is the name by which the class is later found, so it has to stay as it is
 * even if the type is renamed.
 */
#include "game/rules/RulesResultsClasses.h"

#include "game/rules/CompleteMissionAnimatedScore.h"
#include "game/rules/EscapeButtonGamePlay.h"
#include "game/rules/EscapeButtonWork.h"
#include "game/rules/FailDueToInnocentKill.h"
#include "game/rules/HintOnLevelFail.h"
#include "game/rules/PauseGame.h"
#include "game/rules/ShowingTargerText.h"
#include "game/rules/level_failed_complete.h"
#include "game/rules/pause_game.h"

namespace game {

void register_rules_classes_results(eng::ClassRegistry& reg) {
  reg.add<CompleteMissionAnimatedScore>("CompleteMissionAnimatedScore");
  reg.add<level_failed_complete>("level_failed_complete");
  reg.add<HintOnLevelFail>("HintOnLevelFail");
  reg.add<FailDueToInnocentKill>("FailDueToInnocentKill");
  reg.add<ShowingTargerText>("ShowingTargerText");
  reg.add<pause_game>("pause_game");
  reg.add<EscapeButtonWork>("EscapeButtonWork");
  reg.add<EscapeButtonGamePlay>("EscapeButtonGamePlay");
  // A separate component from pause_game above, with its own statics, IsSplashShow and
  // IsNextLevelButtonClick.
  reg.add<PauseGame>("PauseGame");
}

}  // namespace game
