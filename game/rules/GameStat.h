// The outcome controller on "Veltor Script": it ends the mission, either through the completion
// entry that the enemy counter calls or through one of the failure entries, each with its own delay
// and reason text, and it pays the doubled reward, skips, restarts and returns to the menu.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/Component.h"

namespace eng {
class Canvas;
class Text;
}  // namespace eng

namespace game {

class GameStat;

// The game's static fields of the outcome controller.
struct GameStatStatics {
  eng::Ref<GameStat> instance;
  // 1 asks the main menu to open directly on the level selection.
  int DummyStats = 0;
  // Cleared by the main menu; nothing in the mission reads it.
  int skip_level_val = 0;
};

class GameStat : public eng::Component {
 public:
  // Delays of the failure entries before their panel step, and of the completion panel.
  static constexpr float kFailFunDelay = 4.0f;
  static constexpr float kFailFun1Delay = 1.0f;
  static constexpr float kFailFun2Delay = 3.0f;
  static constexpr float kFailFun3Delay = 1.0f;
  static constexpr float kFailFun4Delay = 0.1f;
  static constexpr float kFailFun5Delay = 0.1f;
  static constexpr float kCompleteDelay = 2.0f;
  static constexpr float kAdFunDelay = 1.0f;
  static constexpr float kRewardCloseDelay = 0.2f;
  static constexpr int kPanelSortingOrder = 101;
  static constexpr int kDoubleRewardAdvert = 53;
  static constexpr int kSkipRewardSlot = 3;
  // Missions up to this index are skipped without an advert.
  static constexpr int kLastFreeSkip = 3;
  // Innocent-kill failures of missions above this index show the mission's own statement.
  static constexpr int kLastPlainInnocentText = 34;
  static constexpr int kLastMission = 48;

  eng::Ref<eng::GameObject> PausePanel;
  eng::Ref<eng::GameObject> CompletePanel;
  eng::Ref<eng::GameObject> FailPanel;
  eng::Ref<eng::GameObject> TopBar_complete;
  eng::Ref<eng::GameObject> TopBar_fail;
  eng::Ref<eng::GameObject> CanvasOfPanel;  // its canvas is raised while a panel is up
  eng::Ref<eng::GameObject> CFCanvas;       // the touch controls, switched off at the outcome
  eng::Ref<eng::Text> FailReason;
  eng::Ref<eng::Text> CompleteText;
  eng::Ref<eng::Text> total_reward_mission_text;
  eng::Ref<eng::Text> double_reward_text;
  eng::Ref<eng::GameObject> GunView;
  eng::Ref<eng::GameObject> Scope;
  eng::Ref<eng::GameObject> reward_panel;
  eng::Ref<eng::GameObject> loading_panel;
  int a = 0;  // 1 once CompleteFun has run
  int counter = 0;
  bool flag = true;  // the per-scene counters move once, at the first result panel
  bool flag_fail = false;
  bool CheckPauseFlag = true;  // while clear the pause menu cannot open
  eng::Ref<eng::GameObject> StealthButton;
  eng::Ref<eng::GameObject> home_btn;
  eng::Ref<eng::GameObject> ComplpeteNativeObj;
  // Per-mission failure statements, by mission index (scene data).
  std::vector<std::string> fail_reason_statements;

  // The outcome controller of the running scene, or null.
  static GameStat* instance(eng::App& app);

  // The failure reasons shown by the panel steps.
  static std::string_view innocent_kill_text();
  static std::string_view lost_target_text(int mission_index);
  // What FailFun's panel shows in this mission with these statements.
  static std::string innocent_kill_reason(int mission_index, const std::vector<std::string>& statements);
  static const std::vector<std::string_view>& complete_texts();

  void on_create() override;
  void start() override;
  void update() override;

  // ---- outcome entries ----
  void FailFun();
  void FailFun1();
  void FailFun2();
  void FailFun2_new();
  void FailFun3();
  void FailFun4();
  void FailFun5();
  void fail_quick_responce_fun();
  void CompleteFun();

  // ---- panel steps ----
  void MyFun();
  void MyFun2();
  void MyFun3();
  void MyFun4();
  void MyFun5();
  void MyFun6();
  void MyFun7();

  // ---- buttons and hand-overs ----
  void PauseFun();
  void ResumeFun();
  void WriteCompleteText();
  void RestartFun();
  void NextButton();
  void double_rewrd_ad_function();
  void AddCoinsToReward_complete_panel();
  void AddCoinsToReward();
  void RewardPanelClose2();
  void skip_level_by_reward_fun();
  void skip_level_reward_return();
  void Check_LevelComplete_Analytics();
  void Check_LevelFail_Analytics();
  void AdFunComplete();
  void AdFunFail();

  static void describe(eng::ClassBuilder<GameStat>& c);

 private:
  // What every failure entry but FailFun does first.
  void leave_play();
  void home_button_step();
  void fail_panel(std::string reason, bool controls_first);
  void set_panel_sorting(int order);
  void disable_touch_controls();
  void set_reason(const std::string& reason);
  int mission_index() const;
  // The completion panel's TotalReward; false (one log line) when no completion panel is up.
  bool total_reward(int& out, const char* op) const;

  bool reward_collected_ = false;
};

}  // namespace game
