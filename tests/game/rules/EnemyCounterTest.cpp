// The enemy counter and the per-enemy counters: the starting count per mission, one decrement per
// death, and the completion test over the mission's objective rules and the rifle's counters.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/App.h"
#include "engine/core/AppOptions.h"
#include "engine/core/Reflect.h"
#include "engine/scene/GameObject.h"
#include "engine/services/ScriptedAnalytics.h"
#include "engine/services/Services.h"
#include "engine/store/PrefsStore.h"
#include "game/GameClasses.h"
#include "game/characters/Behaviour_AI.h"
#include "game/common/Keys.h"
#include "game/mission/rifle/Gun.h"
#include "game/mission/shot/DamageManager.h"
#include "game/rules/DecreaseCounter.h"
#include "game/rules/EnemyCounter.h"
#include "game/rules/GameStat.h"
#include "game/rules/mission_initial_work.h"

using namespace eng;
using game::DamageManager;
using game::DecreaseCounter;
using game::EnemyCounter;
using game::GameStat;
using game::GunStatics;
using game::mission_initial_work;

namespace {

// Shared by the fixture and by the tutorial test, which builds an App of its own for each case.
AppOptions enemy_counter_options() {
  auto reg = std::make_shared<ClassRegistry>();
  game::register_rules_classes(*reg);
  reg->add<game::Behaviour_AI>("Behaviour_AI");
  reg->add<DamageManager>("DamageManager");
  AppOptions o;
  o.classes = reg;
  o.load_build_list = false;
  return o;
}

// Most tests call bring_up() for a mission, add enemies, then kill them one by one and look at the
// count and the outcome. Enemies added here do not raise TotalEnemies: the count comes from the
// mission or is set by the test, and the two have to be matched by hand.
class EnemyCounterTest : public ::testing::Test {
 protected:
  // Gives a test that never calls bring_up() an App to work with.
  EnemyCounterTest() { fresh_app(); }

  void fresh_app() {
    // The pointers belong to the App that is about to be replaced, so they are dropped first.
    enemies_.clear();
    game_ = std::make_unique<App>(enemy_counter_options());
    analytics_ = &game_->system<Services>().use_scripted().analytics;
  }

  // A new App with the mission scene's "Veltor Script" and the spawned mission's rule set, for
  // mission `index`.
  void bring_up(int index, const std::function<void(mission_initial_work&)>& rules = {},
                std::optional<int> stored_count = std::nullopt) {
    // Ends the previous App, so enemies, panels and references from an earlier bring_up() must not
    // be used after this.
    fresh_app();
    App& app = *game_;
    app.prefs().set_int(keys::level_num, index);
    app.prefs().set_int(keys::level_num1, index);
    app.begin_build();
    veltor_ = &app.create_object("Veltor Script");
    counter_ = &veltor_->add_component<EnemyCounter>();
    // Set before the object wakes, as a count saved in the scene would be. The counter then either
    // replaces it from the mission table or keeps it.
    if (stored_count) counter_->TotalEnemies = *stored_count;
    stat_ = &veltor_->add_component<GameStat>();
    GameObject& root = app.create_object("Level(Clone)");
    rules_ = &root.add_component<mission_initial_work>();
    // The objective is in place before the rule set wakes; without a callback the mission has no
    // extra condition.
    if (rules) rules(*rules_);
    app.end_build();
    // The counter and the outcome controller wake before the rule set, which stands on a separate
    // object.
    app.awaken(*veltor_);
    app.awaken(root);
  }

  // An enemy with health; `counted` gives it the per-enemy counter (passive enemies have none).
  DamageManager& enemy(bool counted = true) {
    // Needs bring_up() first, since the enemy is entered in the rule set's list. Its name carries
    // the index that kill() takes.
    GameObject& e = game_->create_object("Criminal " + std::to_string(enemies_.size()));
    e.add_component<game::Behaviour_AI>();
    auto& health = e.add_component<DamageManager>();
    if (counted) e.add_component<DecreaseCounter>();
    enemies_.push_back(&health);
    rules_->all_humans.push_back(&e);
    return health;
  }

  void frames(int n) {
    for (int i = 0; i < n; ++i) game_->step(1.0 / 60);
  }

  void kill(size_t i) {
    // Only the health is changed. The following three frames give the death time to be noticed,
    // counted and followed by the completion test; at() throws on an index with no enemy.
    enemies_.at(i)->hp = 0;
    frames(3);
  }

  bool completed() const { return stat_->a == 1; }

  std::unique_ptr<App> game_;
  ScriptedAnalytics* analytics_ = nullptr;
  GameObject* veltor_ = nullptr;
  EnemyCounter* counter_ = nullptr;
  GameStat* stat_ = nullptr;
  mission_initial_work* rules_ = nullptr;
  // In order of creation, passive enemies included, so the indexes for kill() count those too.
  std::vector<DamageManager*> enemies_;
};

TEST_F(EnemyCounterTest, StartingCountComesFromTheMissionTableOrStaysWithTheScene) {
  struct Case {
    int mission;
    int expect;
  };
  // The scene's stored count is 7 in every case; missions 18, 19, 21 and 22 keep it.
  const Case cases[] = {{0, 1},  {4, 3},  {12, 3}, {18, 7}, {19, 7}, {21, 7}, {22, 7},
                        {23, 4}, {28, 5}, {40, 8}, {41, 3}, {48, 6}, {49, 7}, {-1, 7}};
  // Missions 49 and -1 lie outside the table and keep the stored 7 as well. Mission 12, whose
  // table count is 3, shows that a stored count is replaced where the table has one.
  for (const Case& k : cases) {
    SCOPED_TRACE(k.mission);
    bring_up(k.mission, {}, 7);
    EXPECT_EQ(counter_->TotalEnemies, k.expect);
    // Each case has a new App, so this also shows that the instance belongs to the App and is not
    // left over from the case before.
    EXPECT_EQ(EnemyCounter::instance(*game_), counter_);
  }
}

TEST_F(EnemyCounterTest, EachEnemyIsCountedOnceAndOnlyCountedEnemiesCount) {
  // Mission 4 starts with 3, which matches the three counted enemies below.
  bring_up(4);
  ASSERT_EQ(counter_->TotalEnemies, 3);
  enemy();
  enemy();
  enemy();
  enemy(false);  // a passive enemy: its death completes nothing
  frames(2);
  // The passive enemy dies first, while the count is still 3, so a wrong decrement would show at
  // once.
  kill(3);
  EXPECT_EQ(counter_->TotalEnemies, 3);
  kill(0);
  // Half a second more with the health still at 0: the same death must not be counted again in
  // later frames.
  frames(30);
  EXPECT_EQ(counter_->TotalEnemies, 2);
  kill(1);
  EXPECT_EQ(counter_->TotalEnemies, 1);
  EXPECT_FALSE(completed());
  kill(2);
  EXPECT_EQ(counter_->TotalEnemies, 0);
  EXPECT_TRUE(completed());
}

TEST_F(EnemyCounterTest, ThirdDeathCompletesMission4AndThePanelFollowsTwoSecondsLater) {
  bring_up(4);
  GameObject& panel = game_->create_object("CompletePanel");
  panel.set_active(false);
  // Attached after bring_up(), which is early enough because the panel is not needed until the
  // mission completes.
  stat_->CompletePanel = &panel;
  for (int i = 0; i < 3; ++i) enemy();
  frames(2);
  // All three die before the next frame, and each still has to be counted, taking 3 to 0.
  for (size_t i = 0; i < 3; ++i) enemies_[i]->hp = 0;
  frames(3);
  ASSERT_TRUE(completed());
  for (int i = 0; i < 100; ++i) game_->step(0.018);  // 1.8 s
  EXPECT_FALSE(panel.active_self());
  // Another 0.36 s brings the wait to about 2.2 s. The two loops therefore stand on either side of
  // the two-second delay.
  for (int i = 0; i < 20; ++i) game_->step(0.018);
  EXPECT_TRUE(panel.active_self());
}

TEST_F(EnemyCounterTest, CompletionTestFollowsTheObjectiveRulesAndTheRifleCounters) {
  struct Case {
    const char* name;
    std::function<void(mission_initial_work&)> rules;
    int heads, running;
    bool rifle_active;
    const char* person;
    bool expect;
  };
  // Makes a rule that asks for n head shots and nothing else, so several rows can share it with
  // different numbers.
  auto heads = [](int n) {
    return [n](mission_initial_work& r) {
      r.headshot = true;
      r.head_shot_range = n;
    };
  };
  auto heads_and_running = [](mission_initial_work& r) {
    r.headshot = true;
    r.head_shot_range = 1;
    r.running_killing = true;
    r.running_killing_number = 1;
  };
  auto named_head = [](mission_initial_work& r) {
    r.headshot = true;
    r.head_shot_range = 1;
    // Asks for a certain head. The rows below show that the stored name then decides and the
    // number of head shots does not.
    r.head_shot_char_specfic = true;
    r.head_shot_char_name = "Boss Head";
  };
  auto running = [](mission_initial_work& r) {
    r.running_killing = true;
    r.running_killing_number = 1;
  };
  // Head shots alone are met by the required number or more, so 4 of 3 passes. Combined with a
  // running kill the head shots must match exactly, so 2 of 1 fails. Both objectives with a
  // running kill also need the rifle inactive, while the plain mission and the named head pass
  // with it active. The name is compared exactly, including case and a trailing space.
  const Case cases[] = {
      {"plain", {}, 0, 0, true, "", true},
      {"head shots: 2 of 3", heads(3), 2, 0, false, "", false},
      {"head shots: 3 of 3", heads(3), 3, 0, false, "", true},
      {"head shots: 4 of 3 is enough", heads(3), 4, 0, false, "", true},
      {"head and running: exact", heads_and_running, 1, 1, false, "", true},
      {"head and running: one head shot too many", heads_and_running, 2, 1, false, "", false},
      {"head and running: rifle still live", heads_and_running, 1, 1, true, "", false},
      {"head and running: no running kill", heads_and_running, 1, 0, false, "", false},
      {"named head: the right one", named_head, 1, 0, false, "Boss Head", true},
      {"named head: case counts", named_head, 1, 0, false, "boss head", false},
      {"named head: spaces count", named_head, 1, 0, false, "Boss Head ", false},
      {"named head: head count is not asked", named_head, 0, 0, true, "Boss Head", true},
      {"running: met", running, 0, 1, false, "", true},
      {"running: two is at least one", running, 0, 2, false, "", true},
      {"running: rifle still live", running, 0, 1, true, "", false},
      {"running: none", running, 0, 0, false, "", false},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.name);
    // Mission 35 starts with one enemy, so a single kill is the last one and leads straight to the
    // test.
    bring_up(35, k.rules);
    ASSERT_EQ(counter_->TotalEnemies, 1);
    enemy();
    // Belongs to the App that bring_up() has just made, so no counter carries over from the
    // previous row.
    GunStatics& gun = game_->statics<GunStatics>();
    gun.HeadshotCounter = k.heads;
    gun.running_killing_counter = k.running;
    gun.Active = k.rifle_active;
    game_->prefs().set_string(keys::person, k.person);
    // The counters and the name are set before the kill, because the test reads them when the
    // death is counted.
    frames(2);
    kill(0);
    EXPECT_EQ(completed(), k.expect);
    // The test is made once: the rifle's counters coming right later change nothing.
    gun.HeadshotCounter = 1;
    gun.running_killing_counter = 1;
    gun.Active = false;
    game_->prefs().set_string(keys::person, "Boss Head");
    frames(3);
    EXPECT_EQ(completed(), k.expect);
    // An unmet objective leaves the mission open here; it does not turn it into a failure.
    EXPECT_FALSE(stat_->flag_fail) << "the counter never fails a mission";
  }
}

TEST_F(EnemyCounterTest, ScoreMissionCompletesWhenAnEnemyDiesWithTheScoreReached) {
  struct Case {
    const char* name;
    // Compared with the required 700: 700 itself is enough, 600 is not.
    int score_at_deaths;  // "total_score" when the enemies die
    int deaths;
    int score_after;  // raised once the deaths are counted
    bool expect;
  };
  const Case cases[] = {
      {"score reached at the first death", 800, 1, 800, true},
      {"score reached exactly", 700, 1, 700, true},
      {"short at one death", 600, 1, 600, false},
      {"all dead short of the score", 600, 3, 600, false},
      {"all dead short, the score comes later: never", 600, 3, 900, false},
      {"score reached when the last dies", 800, 3, 800, true},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.name);
    bring_up(40, [](mission_initial_work& r) {
      r.score_based_level_check = true;
      r.score_required_val = 700;
    });
    // Replaces the 8 that the table gives mission 40, so that three kills can empty the mission.
    counter_->TotalEnemies = 3;
    for (int i = 0; i < 3; ++i) enemy();
    frames(2);
    // Written before the deaths, since a death is what makes the counter look at the score.
    game_->prefs().set_int(keys::total_score, k.score_at_deaths);
    for (int i = 0; i < k.deaths; ++i) kill(static_cast<size_t>(i));
    // In the row that goes from 600 to 900 the score passes 700 only after the last death. No
    // further death follows, so the mission stays incomplete.
    game_->prefs().set_int(keys::total_score, k.score_after);
    frames(3);
    EXPECT_EQ(completed(), k.expect);
  }
}

TEST_F(EnemyCounterTest, ScoreCompletionWithEnemiesLeftHaltsEveryone) {
  bring_up(40, [](mission_initial_work& r) {
    r.score_based_level_check = true;
    r.score_required_val = 700;
  });
  counter_->TotalEnemies = 8;
  // Has health but no per-enemy counter and is never hit. It is listed in all_humans, as the
  // enemies are, so the halt can reach it.
  GameObject& bystander = game_->create_object("Bystander");
  auto& ai = bystander.add_component<game::Behaviour_AI>();
  bystander.add_component<DamageManager>();
  rules_->all_humans.push_back(&bystander);
  enemy();
  frames(2);
  game_->prefs().set_int(keys::total_score, 750);
  kill(0);
  EXPECT_TRUE(completed());
  // One death takes 8 to 7: the score ends the mission while enemies are still alive.
  EXPECT_EQ(counter_->TotalEnemies, 7);
  // The bystander's halt is scheduled as a delayed call, so the test looks for the pending call
  // and not for its effect.
  EXPECT_TRUE(ai.is_invoking("halt_invoke"));
}

TEST_F(EnemyCounterTest, TutorialFlagsFollowTheLastKillOfTheFirstThreeMissions) {
  struct Case {
    int mission;
    int lvl3_before;
    bool headshot_mission;  // objective not met: the flags are set all the same
    // Values expected in the store afterwards, in this order: Tutorial_lvl1, user, Tutorial,
    // Tutorial_lvl2, Tutorial_lvl3.
    int lvl1, user, tutorial, lvl2, lvl3;
    int first_complete_events;
  };
  // Missions 0, 1 and 2 each set their own flags, and mission 0 also reports an event. With
  // Tutorial_lvl3 already 1, missions 0 and 1 change nothing; the 1 in the last flag column is
  // then just the stored value. Mission 3 sets none.
  const Case cases[] = {
      {0, 0, false, 1, 1, 1, 0, 0, 1}, {1, 0, false, 0, 0, 0, 1, 0, 0}, {2, 0, false, 0, 0, 0, 0, 1, 0},
      {0, 1, false, 0, 0, 0, 0, 1, 0}, {1, 1, false, 0, 0, 0, 0, 1, 0}, {3, 0, false, 0, 0, 0, 0, 0, 0},
      {0, 0, true, 1, 1, 1, 0, 0, 1},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(testing::Message() << "mission " << k.mission << ", Tutorial_lvl3 " << k.lvl3_before);
    App app(enemy_counter_options());
    // Taken before the counter exists, so the event sent at the end of mission 0 is recorded and
    // can be counted.
    auto services = app.system<Services>().use_scripted();
    PrefsStore& prefs = app.prefs();
    prefs.set_int(keys::level_num, k.mission);
    prefs.set_int(keys::Tutorial_lvl3, k.lvl3_before);
    GameObject& veltor = app.create_object("Veltor Script");
    auto& counter = veltor.add_component<EnemyCounter>();
    auto& stat = veltor.add_component<GameStat>();
    auto& rules = app.create_object("Level(Clone)").add_component<mission_initial_work>();
    // With no head shot made, a required number of 1 is not met. In that row the flags are still
    // set, but the mission does not complete.
    rules.headshot = k.headshot_mission;
    rules.head_shot_range = 1;
    // Puts the counter in the state after the last kill without creating an enemy. It is set after
    // the component is added, so the mission's own starting count does not replace it.
    counter.TotalEnemies = 0;
    app.step(1.0 / 60);
    app.step(1.0 / 60);
    EXPECT_EQ(prefs.get_int(keys::Tutorial_lvl1), k.lvl1);
    EXPECT_EQ(prefs.get_int(keys::user), k.user);
    EXPECT_EQ(prefs.get_int(keys::Tutorial), k.tutorial);
    EXPECT_EQ(prefs.get_int(keys::Tutorial_lvl2), k.lvl2);
    EXPECT_EQ(prefs.get_int(keys::Tutorial_lvl3), k.lvl3);
    EXPECT_EQ(services.analytics.count("Level_1_complete_v42"), static_cast<size_t>(k.first_complete_events));
    // Events are read only in rows that expect one, so front() is not called on an empty list.
    if (k.first_complete_events) {
      EXPECT_EQ(services.analytics.events().front(),
                (AnalyticsEvent{"Level_1_complete_v42", {{"complete", 1}}}));
    }
    EXPECT_EQ(stat.a == 1, !k.headshot_mission);
  }
}

TEST_F(EnemyCounterTest, NoRuleSetMeansNoTest) {
  // Uses the App from the fixture's constructor. bring_up() would add a mission_initial_work, and
  // this test is about its absence.
  game_->prefs().set_int(keys::level_num, 3);
  GameObject& veltor = game_->create_object("Veltor Script");
  auto& counter = veltor.add_component<EnemyCounter>();
  auto& stat = veltor.add_component<GameStat>();
  // The count is at zero, which would otherwise lead to the completion test; without a rule set,
  // three frames go by with no completion.
  counter.TotalEnemies = 0;
  frames(3);
  EXPECT_EQ(stat.a, 0);
  EXPECT_TRUE(counter.flag);
}

}  // namespace
