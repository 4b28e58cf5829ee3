// The play controller of the older timed clear-the-area stages: it fields the guards of the stage,
// counts them down as they die and ends the stage when the last one falls or the clock runs out.
#pragma once

#include <vector>

#include "engine/scene/Component.h"

namespace eng {
class Light;
class Text;
}  // namespace eng

namespace game {

class GamePlay : public eng::Component {
 public:
  static constexpr int kGroups = 5;
  static constexpr int kGuardsPerGroup = 10;
  static constexpr int kLastStage = 50;

  eng::Ref<eng::GameObject> InstructionPanel;
  eng::Ref<eng::GameObject> CanvasPlayPanel;
  eng::Ref<eng::GameObject> PlayPanel;
  eng::Ref<eng::GameObject> LevelCompletePanel;
  eng::Ref<eng::GameObject> GameOverPanel;
  eng::Ref<eng::GameObject> NextBtn;
  eng::Ref<eng::GameObject> Player;
  eng::Ref<eng::Text> EnemySoldiersLeftText;
  eng::Ref<eng::Text> TimerText;
  eng::Ref<eng::Text> GameOverText;
  eng::Ref<eng::Text> InstructionText;
  std::vector<eng::Ref<eng::GameObject>> Mission;  // one per group of ten stages
  std::vector<eng::Ref<eng::GameObject>> Enemy;    // the guards, ten per group
  int TotalEnemies = 0;
  int CurrentEnemies = 0;
  int LevelToPlay = 0;
  int NextInstruction = 0;
  int LevelTime = 20;  // seconds left
  eng::Ref<eng::Light> Directlght;
  float PlayerHealth = 0;
  int LevelCheck = 0;
  int EOn = 0;  // first guard index of the stage's group
  int EOf1 = 0;
  int EOf2 = 0;
  int EOf3 = 0;
  int EOf4 = 0;

  void on_create() override;
  void start() override;

  void enemyLeft();
  void OnLevelComplete();
  void OnGameOver();
  void Handledamege(float currenthealth);
  eng::Sequence TimerCo();
  eng::Sequence Complete();

  static void describe(eng::ClassBuilder<GamePlay>& c);

 private:
  void choose_group(int stage);
  void set_guard(int index, bool on);
  void write_enemies_left();
};

}  // namespace game
