/*
 * Checks the stored stage number when the component is created and replaces an unplayable one in
 * the store itself, so later readers get the corrected number.
 */
#include "game/rules/StageLevelCheck.h"

#include <string>

#include "engine/core/App.h"
#include "engine/scene/GameObject.h"
#include "engine/store/PrefsStore.h"
#include "game/common/Keys.h"
#include "game/rules/GamePlay.h"

namespace game {

using namespace eng;

void StageLevelCheck::on_create() {
  PrefsStore& prefs = app().prefs();
  const int stage = prefs.get_int(keys::Level);
  // Both ends are playable: 1 and 50 pass untouched, while 0 and 51 are replaced by 1.
  if (stage >= 1 && stage <= GamePlay::kLastStage) return;
  log().warning("StageLevelCheck on \"" + game_object().path() + "\": \"Level\" " + std::to_string(stage) +
                " is not a stage (1 to " + std::to_string(GamePlay::kLastStage) + "); stage " +
                std::to_string(kFallback) + " is played");
  prefs.set_int(keys::Level, kFallback);
}

void StageLevelCheck::describe(ClassBuilder<StageLevelCheck>&) {}

}  // namespace game
