// The mission rules: the rule set, the outcome, the result screens, the briefing, pause, typewriters,
// indicators and the tutorial.
#include "game/GameClasses.h"
#include "game/rules/AnimatedText.h"
#include "game/rules/AnimatedText1.h"
#include "game/rules/AnimatedText2.h"
#include "game/rules/AnimatedText3.h"
#include "game/rules/AnimatedUVs.h"
#include "game/rules/CompleteMissionAnimatedScore.h"
#include "game/rules/DecreaseCounter.h"
#include "game/rules/EnemyCounter.h"
#include "game/rules/EscapeButtonGamePlay.h"
#include "game/rules/EscapeButtonWork.h"
#include "game/rules/FailDueToInnocentKill.h"
#include "game/rules/GamePlay.h"
#include "game/rules/GameStat.h"
#include "game/rules/HintOnLevelFail.h"
#include "game/rules/IndicateBase.h"
#include "game/rules/MyTween.h"
#include "game/rules/PauseGame.h"
#include "game/rules/PlayerHealthDisplay.h"
#include "game/rules/ShowingTargerText.h"
#include "game/rules/StageLevelCheck.h"
#include "game/rules/TutorialLevel.h"
#include "game/rules/UITextTypeWriter.h"
#include "game/rules/level_failed_complete.h"
#include "game/rules/mission_briefing_script.h"
#include "game/rules/mission_initial_work.h"
#include "game/rules/pause_game.h"
#include "game/rules/sample.h"

namespace game {

// Registers the whole set of mission rule classes in one call. It covers every class that the
// briefing, outcome, results, tutorial and typewriter registration functions add, plus
// StageLevelCheck and PlayerHealthDisplay, which none of those five add. The lists are written out
// separately, so a class added to or removed from one of the groups has to be changed here as
// well.
void register_rules_classes(eng::ClassRegistry& reg) {
  // The string is the key under which the registry knows the class, and lookups by name, such as
  // those in StaticLookup, have to use exactly the same spelling. Renaming the C++ type does not
  // change the string.
  reg.add<TutorialLevel>("TutorialLevel");
  reg.add<IndicateBase>("IndicateBase");
  reg.add<CompleteMissionAnimatedScore>("CompleteMissionAnimatedScore");
  reg.add<level_failed_complete>("level_failed_complete");
  reg.add<HintOnLevelFail>("HintOnLevelFail");
  reg.add<FailDueToInnocentKill>("FailDueToInnocentKill");
  reg.add<ShowingTargerText>("ShowingTargerText");
  // Not the same class as PauseGame below: the names differ in case and underscore, and both are
  // needed.
  reg.add<pause_game>("pause_game");
  reg.add<EscapeButtonWork>("EscapeButtonWork");
  reg.add<EscapeButtonGamePlay>("EscapeButtonGamePlay");
  reg.add<PauseGame>("PauseGame");
  reg.add<AnimatedText>("AnimatedText");
  reg.add<AnimatedText1>("AnimatedText1");
  reg.add<AnimatedText2>("AnimatedText2");
  reg.add<AnimatedText3>("AnimatedText3");
  reg.add<UITextTypeWriter>("UITextTypeWriter");
  reg.add<mission_initial_work>("mission_initial_work");
  reg.add<EnemyCounter>("EnemyCounter");
  reg.add<DecreaseCounter>("DecreaseCounter");
  reg.add<GameStat>("GameStat");
  reg.add<GamePlay>("GamePlay");
  reg.add<StageLevelCheck>("StageLevelCheck");
  reg.add<AnimatedUVs>("AnimatedUVs");
  reg.add<MyTween>("MyTween");
  reg.add<sample>("sample");
  // The static lookup helpers can reach this class's "instance" field by this name, so changing
  // the string would make them return null instead of failing to compile.
  reg.add<mission_briefing_script>("mission_briefing_script");
  // The health bar and red edges of the missions where the enemies shoot back.
  reg.add<PlayerHealthDisplay>("PlayerHealthDisplay");
}

}  // namespace game
