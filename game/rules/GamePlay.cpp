/*
 * Runs a stage from fielding its guards to showing the win or loss panel. choose_group turns the
 * stored stage into index ranges in Enemy, and start switches the guards by those ranges, counts
 * them and starts the clock. From then on enemyLeft leads to completion, while TimerCo or
 * Handledamege leads to game over. Both endings set the time scale to 0, and start sets it back to
 * 1.
 */
#include "game/rules/GamePlay.h"

#include <string>

#include "engine/core/App.h"
#include "engine/core/Object.h"
#include "engine/render/Light.h"
#include "engine/scene/GameObject.h"
#include "engine/store/PrefsStore.h"
#include "engine/ui/Text.h"
#include "game/characters/walkers/Enemy.h"
#include "game/common/Keys.h"
#include "game/common/Tags.h"
#include "game/common/UiSteps.h"

namespace game {

using namespace eng;

void GamePlay::on_create() {
  PrefsStore& prefs = app().prefs();
  // Complete raises MissionCheck only when it equals the stage, so a fresh 0 has to become 1
  // before winning stage 1 can move it to 2.
  if (prefs.get_int(keys::Level) == 1 && prefs.get_int(keys::MissionCheck) == 0)
    prefs.set_int(keys::MissionCheck, 1);
}

void GamePlay::set_guard(int index, bool on) {
  if (index >= 0 && index < static_cast<int>(Enemy.size())) {
    set_active(Enemy[static_cast<size_t>(index)], on);
    return;
  }
  log().error("GamePlay on \"" + game_object().path() + "\": no guard " + std::to_string(index) +
              " in Enemy (" + std::to_string(Enemy.size()) + " guards; a stage needs " +
              std::to_string(kGroups * kGuardsPerGroup) + ")");
}

// Stage 23 gives g = 22 / 10 = 2, so EOn is 20 and EOf1 to EOf4 become 10, 0, 30 and 40. The 0
// stands for group 0, which has no slot of its own. A stage outside 1 to 50 leaves all five at 0
// and the Mission objects as they were.
void GamePlay::choose_group(int stage) {
  EOn = EOf1 = EOf2 = EOf3 = EOf4 = 0;
  if (stage < 1 || stage > kLastStage) return;
  int g = (stage - 1) / kGuardsPerGroup;
  for (int i = 0; i < kGroups; ++i)
    if (i < static_cast<int>(Mission.size())) set_active(Mission[static_cast<size_t>(i)], i == g);
  EOn = kGuardsPerGroup * g;
  // The first guard of each of the four other groups; the stage's own group reads 0 there.
  int* off[4] = {&EOf1, &EOf2, &EOf3, &EOf4};
  for (int k = 0; k < 4; ++k) *off[k] = (k + 1 == g) ? 0 : kGuardsPerGroup * (k + 1);
}

void GamePlay::write_enemies_left() {
  write(EnemySoldiersLeftText, std::to_string(CurrentEnemies) + " / " + std::to_string(TotalEnemies));
}

void GamePlay::start() {
  time().time_scale = 1;
  LevelCheck = app().prefs().get_int(keys::Level);
  choose_group(LevelCheck);
  // Stage 23 switches on guards 20, 21 and 22 and switches off 23 to 29, so each later stage of a
  // group fields one more.
  for (int i = 0; i < kGuardsPerGroup; ++i) {
    set_guard(EOn + i, EOn + i < LevelCheck);
    for (int first : {EOf1, EOf2, EOf3, EOf4}) set_guard(first + i, false);
  }
  TotalEnemies = CurrentEnemies = static_cast<int>(app().find_all_with_tag(tags::Enemy).size());
  write_enemies_left();
  start_sequence("TimerCo");
}

// The text is written before the subtraction: from 20 it shows 20 after the first wait and 1 after
// the twentieth, when the stage is lost.
Sequence GamePlay::TimerCo() {
  while (true) {
    co_await wait(1);
    write(TimerText, std::to_string(LevelTime));
    LevelTime -= 1;
    if (LevelTime <= 0) {
      OnGameOver();
      co_return;
    }
  }
}

// Only the step from 1 to 0 completes the stage; a further call makes the count negative and does
// not complete it again.
void GamePlay::enemyLeft() {
  CurrentEnemies -= 1;
  write_enemies_left();
  if (CurrentEnemies == 0) OnLevelComplete();
}

void GamePlay::OnLevelComplete() {
  // The clock stops first, or it could still reach OnGameOver during the wait in Complete.
  stop_sequence("TimerCo");
  start_sequence("Complete");
}

Sequence GamePlay::Complete() {
  co_await wait(1);
  set_active(CanvasPlayPanel, false);
  set_active(PlayPanel, false);
  PrefsStore& prefs = app().prefs();
  // Winning stage 7 with MissionCheck at 7 stores 8; replaying stage 3 after that changes nothing.
  int stage = prefs.get_int(keys::Level);
  if (stage == kLastStage)
    set_active(NextBtn, false);
  else if (prefs.get_int(keys::MissionCheck) == stage)
    prefs.set_int(keys::MissionCheck, stage + 1);
  set_active(LevelCompletePanel, true);
  time().time_scale = 0;
}

void GamePlay::OnGameOver() {
  set_active(CanvasPlayPanel, false);
  set_active(PlayPanel, false);
  set_active(GameOverPanel, true);
  time().time_scale = 0;
}

void GamePlay::Handledamege(float currenthealth) {
  PlayerHealth = currenthealth;
  if (PlayerHealth > 0) return;
  OnGameOver();
  stop_sequence("TimerCo");
  // game::Enemy is written in full because the member vector Enemy hides the type name here.
  for (GameObject* guard : app().find_all_with_tag(tags::Enemy))
    if (game::Enemy* e = guard->get_component<game::Enemy>()) e->PlayerDied();
}

void GamePlay::describe(ClassBuilder<GamePlay>& c) {
  c.field("InstructionPanel", &GamePlay::InstructionPanel)
      .field("CanvasPlayPanel", &GamePlay::CanvasPlayPanel)
      .field("PlayPanel", &GamePlay::PlayPanel)
      .field("LevelCompletePanel", &GamePlay::LevelCompletePanel)
      .field("GameOverPanel", &GamePlay::GameOverPanel)
      .field("NextBtn", &GamePlay::NextBtn)
      .field("Player", &GamePlay::Player)
      .field("EnemySoldiersLeftText", &GamePlay::EnemySoldiersLeftText)
      .field("TimerText", &GamePlay::TimerText)
      .field("GameOverText", &GamePlay::GameOverText)
      .field("InstructionText", &GamePlay::InstructionText)
      .field("Mission", &GamePlay::Mission)
      .field("Enemy", &GamePlay::Enemy)
      .field("TotalEnemies", &GamePlay::TotalEnemies)
      .field("CurrentEnemies", &GamePlay::CurrentEnemies)
      .field("LevelToPlay", &GamePlay::LevelToPlay)
      .field("NextInstruction", &GamePlay::NextInstruction)
      .field("LevelTime", &GamePlay::LevelTime)
      .field("Directlght", &GamePlay::Directlght)
      .field("PlayerHealth", &GamePlay::PlayerHealth)
      .field("LevelCheck", &GamePlay::LevelCheck)
      .field("EOn", &GamePlay::EOn)
      .field("EOf1", &GamePlay::EOf1)
      .field("EOf2", &GamePlay::EOf2)
      .field("EOf3", &GamePlay::EOf3)
      .field("EOf4", &GamePlay::EOf4);
  c.op("enemyLeft", &GamePlay::enemyLeft)
      .op("OnLevelComplete", &GamePlay::OnLevelComplete)
      .op("OnGameOver", &GamePlay::OnGameOver)
      .op("Handledamege", &GamePlay::Handledamege)
      .op("TimerCo", &GamePlay::TimerCo)
      .op("Complete", &GamePlay::Complete);
}

}  // namespace game
