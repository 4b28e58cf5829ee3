/*
 * Pauses and resumes play by changing three things together: the time scale, the sound and the
 * panel's visibility. The three ways out of the stage restore the clock before loading a scene,
 * and two of them also set a static flag.
 */
#include "game/rules/PauseGame.h"

#include "engine/audio/AudioSystem.h"
#include "engine/core/App.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/SceneManager.h"
#include "engine/ui/Button.h"
#include "game/common/SceneNames.h"

namespace game {

using namespace eng;

// Undoes a pause left over from an earlier scene, for both the clock and the sound.
void PauseGame::start() {
  time().time_scale = 1;
  app().system<AudioSystem>().unpause_all();
}

void PauseGame::PGame() {
  // The clock is slowed, not stopped: at 0.0001, one game second takes 10,000 real seconds.
  time().time_scale = kPausedTimeScale;
  if (Paused) Paused->set_active(true);
  app().system<AudioSystem>().pause_all();
}

void PauseGame::RGame() {
  Pause = false;
  if (Paused) Paused->set_active(false);
  app().system<AudioSystem>().unpause_all();
  time().time_scale = 1;
}

// Leaving a paused stage starts the next scene on a running clock.
void PauseGame::Reload() {
  time().time_scale = 1;
  app().scenes().load(names::main);
}

void PauseGame::Home() {
  time().time_scale = 1;
  app().scenes().load(names::Loading);
  statics(app()).IsSplashShow = true;
}

void PauseGame::Next() {
  time().time_scale = 1;
  // The flag lives in the app's statics, not in this component, so it outlasts the scene change.
  statics(app()).IsNextLevelButtonClick = true;
  app().scenes().load(names::menu);
}

void PauseGame::describe(ClassBuilder<PauseGame>& c) {
  c.static_field("IsSplashShow", &PauseGameStatics::IsSplashShow)
      .static_field("IsNextLevelButtonClick", &PauseGameStatics::IsNextLevelButtonClick);
  c.field("Paused", &PauseGame::Paused).field("P", &PauseGame::P).field("Pause", &PauseGame::Pause);
  c.op("PGame", &PauseGame::PGame)
      .op("RGame", &PauseGame::RGame)
      .op("Reload", &PauseGame::Reload)
      .op("Home", &PauseGame::Home)
      .op("Next", &PauseGame::Next);
}

}  // namespace game
