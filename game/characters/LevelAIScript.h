// The level's reaction when the player gives the position away (a shot into the scenery) or the
// rifle fails the mission: per mission, the people run, panic, shoot back or the hostages die, and a
// warning panel tells the player what happened. Sits disabled on "Levels"; shot resolution enables it.
#pragma once

#include <string_view>

#include "engine/scene/Component.h"

namespace eng {
class Text;
}

namespace game {

class GameStat;
class LevelAIScript;

// The game's static fields of the level triggers.
struct LevelAIScriptStatics {
  eng::Ref<LevelAIScript> instance;  // set by the start step
  // While set the rifle's fire control stays hidden and disabled: the reactions that leave the
  // player dead hold it, so nothing brings it back in the seconds before the failure; the start
  // step clears it.
  bool FireButtonOnFlag = false;
};

class LevelAIScript : public eng::Component {
 public:
  // Delays of the scheduled steps, game seconds.
  static constexpr float kLevelDelay = 0.01f;
  static constexpr float kWarnDelay = 0.5f;
  static constexpr float kLevel5FailDelay = 2.0f;
  static constexpr float kLevel6Fail2Delay = 0.1f;
  static constexpr float kLevel9SecondStepDelay = 5.0f;
  static constexpr float kLevel9FailDelay = 0.5f;
  static constexpr float kMuzzleOnTime = 0.25f;
  static constexpr float kMuzzle1OnTime = 0.15f;
  static constexpr float kMuzzle1OffTime = 1.0f;
  // Missions up to this index get their reaction from shot resolution on every give-away shot.
  static constexpr int kLastDirectMission = 2;
  // Where the warning panel keeps its message and its failure overlay, under its first child.
  static constexpr int kMessageChild = 1;
  static constexpr int kFailOverlayChild = 2;
  // The child shown on the first character of "Characters" by NewFun1.
  static constexpr int kNewFun1Child = 3;

  // The warning messages.
  static constexpr std::string_view kTryAgain = "你能行，再试一次";
  static constexpr std::string_view kYouAreDead = "你已死亡";
  static constexpr std::string_view kHostageDead = "人质死亡";
  static constexpr std::string_view kYouWereSpotted = "你被发现了";
  static constexpr std::string_view kTargetNoticedYou = "目标发现您的存在";
  static constexpr std::string_view kTargetEscaped = "目标已逃离";
  static constexpr std::string_view kTryShootingTarget = "尝试射击目标";

  eng::Ref<eng::GameObject> WarningImage;
  eng::Ref<eng::GameObject> Player;  // the object tagged "PlayerCube"; nothing reads it
  eng::Ref<eng::GameObject> FireButton;
  // Editor values that no reaction reads.
  float Dis1 = 0;
  float Dis2 = 0;
  float Dis3 = 0;

  // The level triggers of this scene once they have started, or null.
  static LevelAIScript* instance(eng::App& app);

  void start() override;

  // ---- shared steps ----
  void Warn();
  void Fail();
  void Fail2();
  void OnMuzzle();
  void OffMuzzle();
  void OnMuzzle1();
  void OffMuzzle1();
  void NewFun1();

  // The reaction of one of the first missions (level_num 0 to kLastDirectMission) to a give-away
  // shot, which shot resolution asks for on every such shot; false for any other mission.
  bool direct_reaction(int level_num);

  // ---- per-mission reactions, named after the mission's number (level_num + 1) ----
  void Level1();
  void Level2();
  void Level3();
  void Level4();
  void Level5();
  void Level6();
  void Level6_2();
  void Level7();
  void Level7_2();
  void Level8();
  void Level9();
  void Level9_2();
  void Level10();
  void Level11();
  void Level12();
  void Level13();
  void Level13_2();
  void Level13_3();
  void Level14();
  void Level14_2();
  void Level15();
  void Level16();
  void Level17();
  void Level18();
  void Level19();
  void Level20();
  void Level21();
  void Level22();
  void Level23();
  void Level24();
  void Level25();
  void Level26();
  void Level27();
  void Level28();
  void Level29();
  void Level30();
  void Level32();
  void Level33();
  void Level37();

  static void describe(eng::ClassBuilder<LevelAIScript>& c);

 private:
  // ---- orders to everyone, through the running mission's rule set ----
  void run();
  void panic();
  void panic_enemies();
  void shoot_at_player();
  void shoot_at_player_with_swap();
  void passive_enemies_die();

  // The warning panel's message; null after one log line naming the caller.
  eng::Text* message(const char* op) const;
  void warn_text(std::string_view text, const char* op);
  void warn_red(std::string_view text, const char* op);
  // The player is as good as dead: the fire control goes and stays away.
  void hold_fire();
  // The first child of a scene object found by name, or null.
  eng::GameObject* first_child_of(std::string_view name) const;
  // The outcome controller on "Veltor Script" while the mission is still undecided, else null
  // (one log line when it is missing).
  GameStat* outcome(const char* op) const;
};

}  // namespace game
