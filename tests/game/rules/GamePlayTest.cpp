// The timed clear-the-area stages: which group and guards a stage fields, the countdown, the end
// of a stage by the last guard or by the clock, and the unlocking of the next stage.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/App.h"
#include "engine/core/AppOptions.h"
#include "engine/core/Reflect.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/store/PrefsStore.h"
#include "engine/ui/Text.h"
#include "game/GameClasses.h"
#include "game/characters/walkers/Enemy.h"
#include "game/common/Keys.h"
#include "game/rules/GamePlay.h"

using namespace eng;
using game::GamePlay;

namespace {

// Plays the timed stages in a scene with groups of ten guards and checks which guards are fielded
// and how a stage ends. Stage stores the level first, wires the objects, wakes them and steps one
// short frame; the tests then let time pass with run or report events through enemyLeft and
// Handledamege. Each Stage owns its App, so the preferences and the stopped clock of one case do
// not reach the next.
AppOptions game_play_options() {
  auto reg = std::make_shared<ClassRegistry>();
  game::register_rules_classes(*reg);
  reg->add<Text>("Text");
  game::register_walkers_classes(*reg);
  AppOptions o;
  o.classes = reg;
  o.load_build_list = false;
  return o;
}

// A stage scene of its own App; every guard is placed active, as the scenes have them.
struct Stage {
  explicit Stage(int level, int mission_check = -1) : app(game_play_options()) {
    app.prefs().set_int(keys::Level, level);
    // The default of -1 leaves MissionCheck unset, while 0 is a real value and is stored.
    if (mission_check >= 0) app.prefs().set_int(keys::MissionCheck, mission_check);
    app.begin_build();
    GameObject& obj = app.create_object("GamePlay");
    gp = &obj.add_component<GamePlay>();
    gp->CanvasPlayPanel = &panel("CanvasPlayPanel", true);
    gp->PlayPanel = &panel("PlayPanel", true);
    gp->LevelCompletePanel = &panel("LevelCompletePanel", false);
    gp->GameOverPanel = &panel("GameOverPanel", false);
    gp->NextBtn = &panel("NextBtn", true);
    gp->EnemySoldiersLeftText = &panel("Left", true).add_component<Text>();
    gp->TimerText = &panel("Timer", true).add_component<Text>();
    for (int g = 0; g < GamePlay::kGroups; ++g) gp->Mission.push_back(&panel("Mission", true));
    for (int i = 0; i < 50; ++i) {
      // Integer division by ten picks the parent group: guards 0 to 9 go under group 0 and guards
      // 40 to 49 under group 4, so Mission must already hold at least five entries.
      GameObject& guard =
          app.create_object("Guard " + std::to_string(i), gp->Mission[static_cast<size_t>(i / 10)].get());
      guard.set_tag("Enemy");
      guards.push_back(&guard.add_component<game::Enemy>());
      gp->Enemy.push_back(&guard);
    }
    app.end_build();
    // The loop walks a copy of the root list, because objects that add or remove roots while
    // waking would otherwise invalidate its iterators.
    for (GameObject* root : std::vector<GameObject*>(app.active_scene().roots())) app.awaken(*root);
    app.step(0.01);
  }

  GameObject& panel(const char* name, bool active) {
    GameObject& o = app.create_object(name);
    o.set_active(active);
    return o;
  }

  void run(double seconds, double dt = 0.05) {
    int n = static_cast<int>(seconds / dt + 0.5);
    for (int i = 0; i < n; ++i) app.step(dt);
  }

  App app;
  GamePlay* gp = nullptr;
  std::vector<game::Enemy*> guards;
};

TEST(GamePlayTest, AStageFieldsTheFirstGuardsOfItsGroupOfTen) {
  struct Case {
    int level;
    int group;
    int eon, eof1, eof2, eof3, eof4;
    int first_guard, guards;
  };
  // The group is (level - 1) / 10 and the guard count (level - 1) % 10 + 1: level 13 gives group 1
  // and three guards, indices 10 to 12. EOn is the first index of that group. EOf1 to EOf4 hold 10
  // to 40, except that the slot matching the stage's own group holds 0, the start of group 0.
  const Case cases[] = {
      {1, 0, 0, 10, 20, 30, 40, 0, 1},    {10, 0, 0, 10, 20, 30, 40, 0, 10},
      {11, 1, 10, 0, 20, 30, 40, 10, 1},  {13, 1, 10, 0, 20, 30, 40, 10, 3},
      {25, 2, 20, 10, 0, 30, 40, 20, 5},  {37, 3, 30, 10, 20, 0, 40, 30, 7},
      {50, 4, 40, 10, 20, 30, 0, 40, 10},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.level);
    Stage s(k.level);
    GamePlay& gp = *s.gp;
    EXPECT_EQ(gp.LevelCheck, k.level);
    EXPECT_EQ(gp.EOn, k.eon);
    EXPECT_EQ((std::vector<int>{gp.EOf1, gp.EOf2, gp.EOf3, gp.EOf4}),
              (std::vector<int>{k.eof1, k.eof2, k.eof3, k.eof4}));
    for (int g = 0; g < 5; ++g)
      EXPECT_EQ(gp.Mission[static_cast<size_t>(g)]->active_self(), g == k.group) << g;
    for (int i = 0; i < 50; ++i) {
      bool want = i >= k.first_guard && i < k.first_guard + k.guards;
      EXPECT_EQ(gp.Enemy[static_cast<size_t>(i)]->active_self(), want) << "guard " << i;
    }
    EXPECT_EQ(gp.TotalEnemies, k.guards);
    EXPECT_EQ(gp.CurrentEnemies, k.guards);
    EXPECT_EQ(gp.EnemySoldiersLeftText->text, std::to_string(k.guards) + " / " + std::to_string(k.guards));
  }
}

TEST(GamePlayTest, AStageOutsideOneToFiftyChoosesNothing) {
  // These are the levels just outside both ends of the range. All offsets stay zero and only
  // guards 0 to 9 are switched off, which leaves 50 - 10 = 40 to count.
  for (int level : {0, 51}) {
    SCOPED_TRACE(level);
    Stage s(level);
    EXPECT_EQ(s.gp->EOn, 0);
    EXPECT_EQ(s.gp->EOf1 + s.gp->EOf2 + s.gp->EOf3 + s.gp->EOf4, 0);
    for (int i = 0; i < 10; ++i) EXPECT_FALSE(s.gp->Enemy[static_cast<size_t>(i)]->active_self());
    for (auto& m : s.gp->Mission) EXPECT_TRUE(m->active_self());
    // The guards of the other groups stay as the scene placed them, and they are counted.
    EXPECT_EQ(s.gp->TotalEnemies, 40);
  }
}

TEST(GamePlayTest, TheCountdownRunsTwentyDownToOneAndEndsTheGameAtTwentySeconds) {
  Stage s(13);
  GamePlay& gp = *s.gp;
  EXPECT_EQ(gp.TimerText->text, "");
  std::vector<std::string> shown;
  // After second n the text reads 21 - n, so shown[9], taken after the tenth second, is 11 and the
  // nineteenth entry is 2.
  for (int sec = 1; sec <= 19; ++sec) {
    s.run(1.0);
    shown.push_back(gp.TimerText->text);
    EXPECT_FALSE(gp.GameOverPanel->active_self()) << sec;
  }
  EXPECT_EQ(shown.front(), "20");
  EXPECT_EQ(shown[9], "11");
  EXPECT_EQ(shown.back(), "2");
  s.run(1.0);
  EXPECT_EQ(gp.TimerText->text, "1");
  // The text runs one ahead of LevelTime: it still reads 1 when the count has reached 0 and the
  // game ends.
  EXPECT_EQ(gp.LevelTime, 0);
  EXPECT_TRUE(gp.GameOverPanel->active_self());
  EXPECT_FALSE(gp.PlayPanel->active_self());
  EXPECT_FALSE(gp.CanvasPlayPanel->active_self());
  EXPECT_EQ(s.app.clock().time_scale, 0.0f);
}

TEST(GamePlayTest, TheLastGuardDownCompletesTheStageASecondLaterAndUnlocksTheNext) {
  struct Case {
    int level, mission_check, mission_check_after;
    bool next_button;
  };
  // Stage 1 with nothing unlocked yet unlocks itself at creation, then stage 2 on completion.
  const Case cases[] = {{13, 13, 14, true}, {13, 20, 20, true}, {1, 0, 2, true}, {50, 50, 50, false}};
  // Completing stage 13 raises MissionCheck from 13 to 14 but leaves a stored 20 alone, so
  // replaying an old stage takes no progress away. Stage 50 has no successor: the value stays and
  // the next button is hidden.
  for (const Case& k : cases) {
    SCOPED_TRACE(k.level);
    Stage s(k.level, k.mission_check);
    GamePlay& gp = *s.gp;
    int guards = gp.CurrentEnemies;
    // Starting at 1 leaves one guard standing. For stage 1 the loop does not run and the text
    // already reads 1 / 1.
    for (int i = 1; i < guards; ++i) gp.enemyLeft();
    EXPECT_EQ(gp.EnemySoldiersLeftText->text, "1 / " + std::to_string(guards));
    s.run(2.0);
    EXPECT_FALSE(gp.LevelCompletePanel->active_self());
    gp.enemyLeft();
    EXPECT_EQ(gp.EnemySoldiersLeftText->text, "0 / " + std::to_string(guards));
    int time_left = gp.LevelTime;
    s.run(0.9);
    EXPECT_FALSE(gp.LevelCompletePanel->active_self());
    s.run(0.2);
    EXPECT_TRUE(gp.LevelCompletePanel->active_self());
    EXPECT_FALSE(gp.PlayPanel->active_self());
    EXPECT_FALSE(gp.CanvasPlayPanel->active_self());
    EXPECT_EQ(gp.NextBtn->active_self(), k.next_button);
    EXPECT_EQ(s.app.prefs().get_int(keys::MissionCheck), k.mission_check_after);
    EXPECT_EQ(s.app.clock().time_scale, 0.0f);
    EXPECT_EQ(gp.LevelTime, time_left) << "the countdown stops with the last guard";
    EXPECT_FALSE(gp.GameOverPanel->active_self());
  }
}

TEST(GamePlayTest, ThePlayersDeathEndsTheGameAndTellsEveryGuard) {
  Stage s(13);
  GamePlay& gp = *s.gp;
  // The argument is the health that remains, not the damage dealt: 35.5 is stored as it is, and
  // the 0 further down means death.
  gp.Handledamege(35.5f);
  EXPECT_FLOAT_EQ(gp.PlayerHealth, 35.5f);
  EXPECT_FALSE(gp.GameOverPanel->active_self());
  s.run(2.0);
  // Every guard was chasing: those in the field hear of the death and stop.
  for (game::Enemy* g : s.guards) g->FollowPlayer = true;
  gp.Handledamege(0);
  EXPECT_TRUE(gp.GameOverPanel->active_self());
  EXPECT_EQ(s.app.clock().time_scale, 0.0f);
  for (int i = 0; i < 50; ++i) {
    // Stage 13 fields guards 10 to 12. The others are inactive, do not hear of the death and keep
    // FollowPlayer set.
    bool fielded = i >= 10 && i < 13;
    EXPECT_EQ(s.guards[static_cast<size_t>(i)]->FollowPlayer, !fielded) << "guard " << i;
  }
  // The game over stopped the clock. It is started again so that an unchanged LevelTime shows the
  // countdown itself has ended, not merely that time stands still.
  s.app.clock().time_scale = 1;
  int time_left = gp.LevelTime;
  s.run(3.0);
  EXPECT_EQ(gp.LevelTime, time_left) << "the countdown stops with the player";
}

}  // namespace
