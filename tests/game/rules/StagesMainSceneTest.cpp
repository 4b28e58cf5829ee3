// The timed stages as they ship (scene "main" and its templates): which guards a stage fields and
// that they patrol, a bad "Level", the clock running out, the last guard falling, the player shot
// down, and what a guard on the compound sees of the sentry tower.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "app/GameApp.h"
#include "engine/core/App.h"
#include "engine/core/Math.h"
#include "engine/nav/NavAgent.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/SceneManager.h"
#include "engine/store/PrefsStore.h"
#include "engine/ui/Text.h"
#include "game/characters/walkers/Enemy.h"
#include "game/characters/walkers/StagePlayer.h"
#include "game/common/Keys.h"
#include "game/mission/shot/DamageManager.h"
#include "game/rules/GamePlay.h"

using namespace eng;

namespace stages_main_scene_test {

// Loads the shipped scene "main" in a real App with the level already written to the prefs, then
// plays frames of 1/60 s and reads the state that GamePlay reaches. The constructor keeps the
// needed order: log sink, prefs, scene load, one frame, then the lookup of GamePlay. The tests go
// on with step() and run(), act on guards or player directly, and check panels, texts and prefs
// through play and app. Each case builds its own Stage, so a stopped clock or a fallen guard does
// not reach the next case.
struct Stage {
  explicit Stage(int level, int mission_check = -1) {
    app::GameOptions o;
    o.assets_dir = SNIPER_SOURCE_ASSETS;
    app = app::make_game_app(o);
    // Set before the scene loads, so warnings raised while loading are collected too. The lambda
    // holds this, so a Stage must stay where it was built.
    app->log().set_sink([this](LogLevel level, std::string_view line) {
      if (level >= LogLevel::Warning) warnings.emplace_back(line);
    });
    app->prefs().set_int(keys::Level, level);
    // A negative mission_check means "same as the level": Stage(4) writes 4 to both prefs,
    // Stage(3, 7) writes 3 and 7. Zero counts as a given value.
    app->prefs().set_int(keys::MissionCheck, mission_check >= 0 ? mission_check : level);
    EXPECT_TRUE(app->scenes().load_now("main"));
    step();
    play = app->find_object_of_type<game::GamePlay>();
    // The ASSERT macros return from the function and cannot be used in a constructor, so this
    // records the failure without ending the test.
    EXPECT_NE(play, nullptr);
  }

  void step(int frames = 1) {
    for (int i = 0; i < frames; ++i) app->step(1.0 / 60);
  }
  // Adding 0.5 before the cast rounds to the nearest frame, so a product just below a whole number
  // loses none: run(1.1) plays 66 frames.
  void run(double seconds) { step(static_cast<int>(seconds * 60 + 0.5)); }

  // Keeps the order of play->Enemy and skips empty slots, which lets a test compare positions in
  // the result with positions in the scene's list.
  std::vector<GameObject*> fielded() {
    std::vector<GameObject*> out;
    for (auto& g : play->Enemy)
      if (g && g->active_in_hierarchy()) out.push_back(g.get());
    return out;
  }
  // An empty reference counts as not shown, and an object under a hidden parent does too.
  bool shown(const Ref<GameObject>& o) { return o && o->active_in_hierarchy(); }

  std::unique_ptr<App> app;
  game::GamePlay* play = nullptr;
  std::vector<std::string> warnings;
};

TEST(StagesMainScene, AStageFieldsTheFirstGuardsOfItsGroupAndTheyPatrol) {
  struct Case {
    int level, group, guards;
  };
  // The group is (level - 1) / 10 and the guard count (level - 1) % 10 + 1. Level 37 gives 36 / 10
  // = group 3 and 6 + 1 = 7 guards; level 10 is still group 0, with all ten.
  for (const Case c : {Case{1, 0, 1}, Case{10, 0, 10}, Case{11, 1, 1}, Case{37, 3, 7}, Case{50, 4, 10}}) {
    SCOPED_TRACE(c.level);
    Stage s(c.level);
    ASSERT_EQ(s.play->Mission.size(), 5u);
    ASSERT_EQ(s.play->Enemy.size(), 50u);
    for (int g = 0; g < 5; ++g)
      EXPECT_EQ(s.shown(s.play->Mission[static_cast<size_t>(g)]), g == c.group) << g;
    std::vector<GameObject*> on = s.fielded();
    ASSERT_EQ(static_cast<int>(on.size()), c.guards);
    // Each group owns ten consecutive slots of Enemy, filled from the front: level 37 fields slots
    // 30 to 36.
    for (int i = 0; i < c.guards; ++i)
      EXPECT_EQ(on[static_cast<size_t>(i)], s.play->Enemy[static_cast<size_t>(10 * c.group + i)].get()) << i;
    EXPECT_EQ(s.play->TotalEnemies, c.guards);
    EXPECT_EQ(s.play->EnemySoldiersLeftText->text,
              std::to_string(c.guards) + " / " + std::to_string(c.guards));
    // The message is evaluated only when the check fails, and then front() has an element to
    // return.
    EXPECT_TRUE(s.warnings.empty()) << s.warnings.front();
    // Every guard walks a loop of waypoints of his own group and is on his way.
    std::vector<Vec3> starts;
    for (GameObject* g : on) starts.push_back(g->position());
    s.run(2);
    for (size_t i = 0; i < on.size(); ++i) {
      auto* e = on[i]->get_component<game::Enemy>();
      ASSERT_GE(e->WalkingPoint.size(), 2u);
      for (auto& p : e->WalkingPoint)
        EXPECT_TRUE(p->is_child_of(*s.play->Mission[static_cast<size_t>(c.group)]));
      // This is the straight line from the start, not the length of the path walked.
      EXPECT_GT((on[i]->position() - starts[i]).length(), 1.0f) << on[i]->path() << " stands still";
      EXPECT_FALSE(e->FollowPlayer) << on[i]->path() << " is alerted without a shot";
    }
  }
}

TEST(StagesMainScene, ALevelOutsideOneToFiftyPlaysStageOneWithOneLogLine) {
  // The second argument is given because the default would copy the bad level into MissionCheck as
  // well.
  for (int level : {0, 51, -3}) {
    SCOPED_TRACE(level);
    Stage s(level, 0);
    EXPECT_EQ(s.play->LevelCheck, 1);
    EXPECT_EQ(s.app->prefs().get_int(keys::Level), 1);
    EXPECT_EQ(s.fielded().size(), 1u);
    EXPECT_EQ(s.play->TotalEnemies, 1);
    ASSERT_EQ(s.warnings.size(), 1u);
    EXPECT_NE(s.warnings[0].find(std::to_string(level)), std::string::npos) << s.warnings[0];
  }
}

TEST(StagesMainScene, TheClockRunningOutEndsTheStageLost) {
  Stage s(4);
  // The stage must end between 19.5 and 20.5 seconds, with the timer text at 1 when the panel
  // comes up, not at 0.
  s.run(19.5);
  EXPECT_FALSE(s.shown(s.play->GameOverPanel));
  EXPECT_TRUE(s.shown(s.play->CanvasPlayPanel));
  EXPECT_EQ(s.play->TimerText->text, "2");
  s.run(1);
  EXPECT_EQ(s.play->TimerText->text, "1");
  EXPECT_TRUE(s.shown(s.play->GameOverPanel));
  EXPECT_FALSE(s.shown(s.play->CanvasPlayPanel)) << "the touch controls stay up";
  EXPECT_FALSE(s.shown(s.play->PlayPanel));
  EXPECT_FALSE(s.shown(s.play->LevelCompletePanel));
  EXPECT_EQ(s.app->clock().time_scale, 0.0f);
  EXPECT_EQ(s.app->prefs().get_int(keys::MissionCheck), 4) << "a lost stage unlocks nothing";
}

TEST(StagesMainScene, TheLastGuardDownCompletesTheStageAndOpensTheNext) {
  struct Case {
    int level, check_before, check_after;
    bool next;
  };
  // MissionCheck rises only when the stage just won is the furthest one: 3 becomes 4, but 7 stays
  // 7 when stage 3 is replayed. Stage 50 is the last, so nothing rises and no next button shows.
  for (const Case c : {Case{3, 3, 4, true}, Case{3, 7, 7, true}, Case{50, 50, 50, false}}) {
    SCOPED_TRACE(c.level);
    Stage s(c.level, c.check_before);
    std::vector<GameObject*> on = s.fielded();
    for (size_t i = 0; i < on.size(); ++i) {
      EXPECT_FALSE(s.shown(s.play->LevelCompletePanel));
      // What the guard's hit receivers do with a deadly hit.
      on[i]->get_component<game::DamageManager>()->ApplyDamage(100, {}, 60, 0);
      s.step(2);
      EXPECT_EQ(s.play->CurrentEnemies, static_cast<int>(on.size() - i - 1));
    }
    EXPECT_EQ(s.play->EnemySoldiersLeftText->text, "0 / " + std::to_string(on.size()));
    // The panel does not have to be there on the frame of the last fall, so the check waits 66
    // frames.
    s.run(1.1);
    EXPECT_TRUE(s.shown(s.play->LevelCompletePanel));
    EXPECT_FALSE(s.shown(s.play->GameOverPanel));
    EXPECT_EQ(s.shown(s.play->NextBtn), c.next);
    EXPECT_EQ(s.app->prefs().get_int(keys::MissionCheck), c.check_after);
    // Winning leaves Level on the stage just played; only MissionCheck moves.
    EXPECT_EQ(s.app->prefs().get_int(keys::Level), c.level);
    EXPECT_EQ(s.app->clock().time_scale, 0.0f);
    s.run(25);
    EXPECT_FALSE(s.shown(s.play->GameOverPanel)) << "the clock stopped with the last guard";
  }
}

TEST(StagesMainScene, FourGuardBulletsShootThePlayerDownAndTheGuardsStandDown) {
  Stage s(2);
  GameObject* aim = s.app->find_with_tag("Hit");
  ASSERT_NE(aim, nullptr);
  auto* player = s.app->find_object_of_type<game::StagePlayer>();
  ASSERT_NE(player, nullptr);
  // Both guards alerted: they chase (stand and aim) until the player falls.
  for (GameObject* g : s.fielded()) g->get_component<game::Enemy>()->FollowPlayer = true;
  for (int hit = 1; hit <= 4; ++hit) {
    EXPECT_FALSE(s.shown(s.play->GameOverPanel)) << hit;
    // The bullet starts 40 units out and 5 below the aim point and is turned towards it; the
    // second that follows gives it time to arrive.
    Vec3 from = aim->position() + Vec3{0, -5, 40};
    s.app->spawn("templates/guard_bullet", from, Quat::look_rotation(aim->position() - from));
    s.run(1);
    // Each bullet takes 25, so health reads 75, 50, 25 and 0, and the lost panel may not show
    // before the fourth.
    EXPECT_FLOAT_EQ(player->health, 100 - 25.0f * static_cast<float>(hit));
  }
  EXPECT_FLOAT_EQ(s.play->PlayerHealth, 0);
  EXPECT_TRUE(s.shown(s.play->GameOverPanel));
  EXPECT_FALSE(s.shown(s.play->CanvasPlayPanel));
  for (GameObject* g : s.fielded()) EXPECT_FALSE(g->get_component<game::Enemy>()->FollowPlayer) << g->path();
  const std::string timer = s.play->TimerText->text;
  s.app->clock().time_scale = 1;  // even a running clock ends nothing more
  s.run(25);
  EXPECT_EQ(s.play->TimerText->text, timer);
}

TEST(StagesMainScene, AGuardFacingTheTowerSeesTheSentryOnlyFromFortyToFiftyMetres) {
  struct Case {
    float metres;
    bool sees;
  };
  // One distance short of the band, one inside it and one beyond it; the edges at 40 and 50 are
  // not sampled.
  for (const Case c : {Case{35, false}, Case{45, true}, Case{62, false}}) {
    SCOPED_TRACE(c.metres);
    Stage s(1);
    GameObject* sentry = s.app->find_with_tag("Player");
    ASSERT_NE(sentry, nullptr);
    GameObject& guard = *s.fielded().front();
    auto* e = guard.get_component<game::Enemy>();
    // With the agent off, the patrol cannot carry the guard away from the spot he is put on below.
    guard.get_component<NavAgent>()->set_enabled(false);
    Vec3 tower = sentry->position();
    guard.set_position({tower.x, 0, tower.z + c.metres});
    // The point looked at is at the guard's own height, so he faces the tower without tilting up.
    guard.look_at({tower.x, 0, tower.z});
    s.step(3);
    EXPECT_EQ(e->FollowPlayer, c.sees);
  }
}

}  // namespace stages_main_scene_test
