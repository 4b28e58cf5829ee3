// The civilians of the stages: wounded, they run for the refuge after a start-up and walk on more
// slowly from there; killed, they bleed where they fell and are gone 6 s later.
#include <string>

#include "game/characters/walkers/Civilian.h"
#include "tests/game/characters/walkers/WalkerScene.h"

namespace game::testing {
namespace {

using namespace eng;

// Follows a civilian from the first wound to the refuge, or to death and removal. civilian() adds
// health, a refuge and a hidden blood object to a walker, shoot() makes the two calls of a hit,
// and run_for() lets the timers run out. The member flag drops to false when a flight starts and
// is true again at the refuge, which is how the tests tell whether a new flight is possible.
class CivilianTest : public WalkerScene {
 protected:
  Civilian& civilian(float health = 100) {
    // walker() has already awakened the component and stepped one frame, so the fields below reach
    // a live civilian and must be set before the first shot.
    Civilian& c = walker<Civilian>();
    c.Health = health;
    c.Running = refuge;
    GameObject& blood = app().create_object("Blood", &c.game_object());
    blood.set_active(false);
    c.Blood = &blood;
    return c;
  }
  // What the pistol bullet does to a civilian.
  static void shoot(Civilian& c, float damage) {
    // Damage comes before the alert, so a lethal hit has already used up the health when the alert
    // arrives and no flight starts.
    c.DamageTake(damage);
    c.AlertEnemy();
  }
};

TEST_F(CivilianTest, WoundedItStartsUpInPlaceThenRunsForTheRefuge) {
  Civilian& c = civilian();
  shoot(c, 30);
  EXPECT_FLOAT_EQ(c.Health, 70);
  EXPECT_FALSE(c.flag);
  EXPECT_TRUE(c.EnemyAnim->get_bool("Run"));
  EXPECT_FALSE(c.naveagent->enabled());
  // The extra 0.05 s is three frames, enough to be past the end of the start-up.
  run_for(Civilian::kStartUp + 0.05);
  EXPECT_FALSE(c.EnemyAnim->get_bool("Run"));
  EXPECT_TRUE(c.EnemyAnim->get_bool("RunT"));
  EXPECT_TRUE(c.naveagent->enabled());
  EXPECT_EQ(c.naveagent->destination(), refuge->position());
  EXPECT_FLOAT_EQ(c.naveagent->speed, Civilian::kFleeSpeed);
}

TEST_F(CivilianTest, HitAgainWhileFleeingItStartsNoSecondFlight) {
  Civilian& c = civilian();
  shoot(c, 30);
  run_for(Civilian::kStartUp + 0.05);
  shoot(c, 30);
  EXPECT_FLOAT_EQ(c.Health, 40);
  EXPECT_FALSE(c.EnemyAnim->get_bool("Run")) << "no new start-up";
  EXPECT_TRUE(c.naveagent->enabled());
}

TEST_F(CivilianTest, AtTheRefugeItMayFleeAgainAndWalksOnSlowerAfterAPause) {
  Civilian& c = civilian();
  shoot(c, 30);
  run_for(Civilian::kStartUp + 0.05);
  // The trigger is called directly, so the test need not wait for the civilian to cover the
  // distance.
  c.on_trigger_enter(volume("Running"));
  EXPECT_TRUE(c.flag);
  EXPECT_FALSE(c.EnemyAnim->get_bool("RunT"));
  EXPECT_FLOAT_EQ(c.naveagent->speed, Civilian::kAfterFleeSpeed);
  EXPECT_FALSE(c.naveagent->enabled()) << "the pause at the refuge";
  run_for(PatrolWalker::kWaypointPause + 0.1);
  EXPECT_TRUE(c.naveagent->enabled());
  // The patrol began at waypoint 0, so the walk goes on to waypoint 1.
  EXPECT_EQ(c.naveagent->destination(), points[1]->position());
}

TEST_F(CivilianTest, KilledByItsFirstHitItBleedsWhereItFellAndIsGoneSixSecondsLater) {
  // Health equals the damage, so this hit brings it to exactly 0, which already counts as dead.
  Civilian& c = civilian(35);
  const Vec3 at = c.game_object().position();
  shoot(c, 35);
  EXPECT_TRUE(c.Blood->active_self());
  EXPECT_FALSE(c.EnemyAnim->enabled());
  EXPECT_FALSE(c.naveagent->enabled());
  EXPECT_FALSE(c.EnemyAnim->get_bool("Run")) << "the dead do not flee";
  run_for(Civilian::kRemoval - 0.2);
  EXPECT_TRUE(c.game_object().active_self());
  EXPECT_EQ(c.game_object().position(), at);
  // The two waits add up to 0.1 s past the removal time, so they bracket it from both sides.
  run_for(0.3);
  EXPECT_FALSE(c.game_object().active_self());
}

TEST_F(CivilianTest, ASecondHitOnTheDeadDoesNotPutOffItsRemoval) {
  Civilian& c = civilian(10);
  shoot(c, 10);
  run_for(3);
  shoot(c, 10);
  EXPECT_EQ(c.game_object().get_component<AudioSource>()->one_shot_count(), 2) << "it cries out again";
  // 6.1 s after the first hit but only 3.1 s after the second: a timer restarted by the second hit
  // would still be running.
  run_for(3.1);
  EXPECT_FALSE(c.game_object().active_self()) << "the first timer removes it";
}

}  // namespace
}  // namespace game::testing
