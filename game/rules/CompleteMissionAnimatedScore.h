// The reward display of the completion panel: when the panel opens it works out the mission's
// reward, pays it into the coins and reveals the reward rows one after another.
#pragma once

#include <vector>

#include "engine/scene/Component.h"

namespace eng {
class Button;
class Text;
}  // namespace eng

namespace game {

class CompleteMissionAnimatedScore;

// The game's static fields of the completion panel.
struct CompleteMissionAnimatedScoreStatics {
  // The panel of the running scene; the doubled-reward path reads TotalReward through it.
  eng::Ref<CompleteMissionAnimatedScore> instance;
};

class CompleteMissionAnimatedScore : public eng::Component {
 public:
  // Game-clock delays of the reveal: rows at 0, 0.75, 1.25 and 1.75 s, the doubling button at
  // 2.25 s and the navigation buttons at 2.5 s after the panel opens.
  static constexpr float kAnimation1Delay = 0.75f;
  static constexpr float kAnimation2Delay = 0.5f;
  static constexpr float kAnimation3Delay = 0.5f;
  static constexpr float kAnimation4Delay = 0.5f;
  static constexpr float kAnimation5Delay = 0.25f;

  // The four reward rows; each row is the parent object of its text.
  eng::Ref<eng::Text> MissionRewardText;
  eng::Ref<eng::Text> EnemiesKilledReward;
  eng::Ref<eng::Text> HeadshotText;
  eng::Ref<eng::Text> TotalText;
  int Reward1 = 0;  // the mission reward
  int Reward2 = 0;  // the body-shot points
  int Reward3 = 0;  // the head-shot points
  int TotalReward = 0;
  // The mission reward of each mission, by mission index (scene data, 49 entries).
  std::vector<int> LevelRewards;
  eng::Ref<eng::GameObject> double_reward_text1;
  eng::Ref<eng::GameObject> double_reward_text2;
  eng::Ref<eng::GameObject> double_you_coin_btn;
  eng::Ref<eng::Button> NextButton;
  eng::Ref<eng::Button> RestartButton;
  eng::Ref<eng::GameObject> Glow;
  int doubled_reward_counter = 0;

  // The completion panel of the running scene, or null.
  static CompleteMissionAnimatedScore* instance(eng::App& app);

  void start() override;

  // The reveal steps, each scheduling the next.
  void Animation1();
  void Animation2();
  void Animation3();
  void Animation4();
  void Animation5();

  static void describe(eng::ClassBuilder<CompleteMissionAnimatedScore>& c);

 private:
  int mission_reward(int mission_index) const;
};

}  // namespace game
