// The patrolling guards: the waypoint loop and its pauses, the alert and its one bullet (true or off
// by the drawn number), the chase that stands to fire within range, death, and the player's death.
#include <iostream>
#include <optional>
#include <string>

#include "engine/render/Visual.h"
#include "game/characters/walkers/Enemy.h"
#include "game/characters/walkers/Enemy_2.h"
#include "game/characters/walkers/GuardBullet.h"
#include "game/characters/walkers/StagePlayer.h"
#include "tests/game/characters/walkers/WalkerScene.h"

namespace game::testing {
namespace {

using namespace eng;

// Takes the guards through patrol, alert, chase, firing and death, and their bullet through its
// flight and its hit on the player. The tests mostly call a guard's methods directly and then read
// its agent, animator flags, sound count and the stage's enemy count. Calls that work through
// timers or the animator need frames stepped before the result shows. A guard gets a bullet
// template, a fire point or the play controller only in the tests that rely on them.
class EnemyTest : public WalkerScene {
 protected:
  // Prints the logged errors when each test ends, since several tests do not assert that there
  // were none. Printing alone fails nothing.
  ~EnemyTest() override {
    for (const auto& e : errors) std::cerr << "logged: " << e << "\n";
  }
};

TEST(EnemyAim, HalfTheShotsAreTrueAndTheRestMissByOneOrTwo) {
  struct Case {
    float r;
    std::optional<float> offset;
  } cases[] = {{0, std::nullopt}, {0.49f, std::nullopt}, {0.5f, 1.0f},
               {0.64f, 1.0f},     {0.65f, -2.0f},        {1, -2.0f}};
  for (const auto& c : cases) EXPECT_EQ(Enemy::miss_offset(c.r), c.offset) << "r = " << c.r;
}

TEST_F(EnemyTest, AGuardStartingAtPointTwoGoesThereThenPausesAndWalksOnToPointZero) {
  Enemy& guard = walker<Enemy>(2);
  NavAgent& agent = *guard.naveagent;
  EXPECT_EQ(agent.destination(), points[2]->position());
  guard.on_trigger_enter(volume("WalkPoint"));
  // The loop of three points wraps: after 2 comes 0. The index moves on at arrival, before the
  // pause is over.
  EXPECT_EQ(guard.currentwalkpoint, 0);
  EXPECT_FALSE(agent.enabled()) << "it stands at the waypoint";
  EXPECT_TRUE(guard.EnemyAnim->get_bool("Idle"));
  run_for(2.9);
  EXPECT_FALSE(agent.enabled());
  // 2.9 s and then 0.2 s more bracket a pause of about 3 s.
  run_for(0.2);
  EXPECT_TRUE(agent.enabled());
  EXPECT_FALSE(guard.EnemyAnim->get_bool("Idle"));
  EXPECT_EQ(agent.destination(), points[0]->position());
  EXPECT_TRUE(errors.empty());
}

TEST_F(EnemyTest, AFallenGuardIsCountedOnceAndAnswersNoAlert) {
  Enemy& guard = walker<Enemy>();
  // The guard is fully equipped to shoot, so the absence of a bullet below comes from his death
  // and not from missing wiring.
  guard.Bullet = {"templates/guard_bullet"};
  guard.OwnFirePoint = &guard.game_object();
  guard.game = play;
  const int before = play->CurrentEnemies;
  guard.EnemyHit();
  // The second hit must change nothing: the count goes from 5 to 4 and stays there.
  guard.EnemyHit();
  EXPECT_EQ(play->CurrentEnemies, before - 1);
  guard.AlertEnemy();
  guard.FireBullet();
  EXPECT_FALSE(guard.FollowPlayer);
  EXPECT_EQ(spawned("Guard Bullet(Clone)"), 0);
  EXPECT_FALSE(guard.naveagent->enabled());
}

TEST_F(EnemyTest, AChasingGuardDoesNotPauseAtAWaypoint) {
  Enemy& guard = walker<Enemy>(1);
  // Set directly, so the chase is on without the shot and the turn that an alert brings.
  guard.FollowPlayer = true;
  guard.on_trigger_enter(volume("WalkPoint"));
  step();
  EXPECT_EQ(guard.currentwalkpoint, 1);
  EXPECT_TRUE(guard.naveagent->enabled());
}

TEST_F(EnemyTest, AnAlertTurnsItOnThePlayerFiresOneBulletAndStartsTheChase) {
  Enemy& guard = walker<Enemy>();
  guard.Bullet = {"templates/guard_bullet"};
  guard.OwnFirePoint = &guard.game_object();
  // The agent is switched off as it is during a waypoint pause; the alert has to switch it on
  // again or the chase could not move.
  guard.naveagent->set_enabled(false);
  guard.AlertEnemy();
  EXPECT_TRUE(guard.FollowPlayer);
  EXPECT_TRUE(guard.naveagent->enabled());
  EXPECT_EQ(spawned("Guard Bullet(Clone)"), 1);
  const auto* sound = guard.game_object().get_component<AudioSource>();
  EXPECT_EQ(sound->one_shot_count(), 1);
  EXPECT_FLOAT_EQ(sound->volume, Enemy::kShotVolume);
  // It faces the aim point at the player, far off along -z.
  EXPECT_LT(guard.game_object().forward().z, -0.99f);
  // Alerted again while chasing, it fires again.
  guard.AlertEnemy();
  EXPECT_EQ(spawned("Guard Bullet(Clone)"), 2);
  EXPECT_TRUE(errors.empty());
}

TEST_F(EnemyTest, TheChaseRunsBeyondFireRangeAndStandsToFireWithinIt) {
  struct Case {
    float gap;
    float speed;
    bool sent_to_player;
  } cases[] = {{Enemy::kFireRange - 0.5f, 0, false},
               {Enemy::kFireRange, Enemy::kChaseSpeed, true},
               {200, Enemy::kChaseSpeed, true}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.gap);
    // A new app for each row, so no guard or destination is left over from the row before. It also
    // replaces the player that the pointer refers to.
    reset();
    Enemy& guard = walker<Enemy>();
    // A starting speed other than 0, so the standing row passes only if update() really stops him.
    guard.naveagent->speed = 1.5f;
    player->set_position(guard.game_object().position() + Vec3(0, 0, c.gap));
    guard.FollowPlayer = true;
    // Called directly instead of stepping the app, so the gap is still exactly the one set above
    // when the range is judged.
    guard.update();
    EXPECT_FLOAT_EQ(guard.naveagent->speed, c.speed);
    // The Fire flag is required only in the standing row; for the two running rows the second half
    // of the condition is already true.
    EXPECT_TRUE(guard.EnemyAnim->get_bool("Fire") || c.sent_to_player);
    EXPECT_EQ(guard.naveagent->destination() == player->position(), c.sent_to_player);
    EXPECT_FALSE(guard.EnemyAnim->get_bool("Walk"));
  }
}

TEST_F(EnemyTest, ItsDeathCountsTheStageDownFreezesItAndHidesItsMarker) {
  Enemy& guard = walker<Enemy>();
  GameObject& marker = app().create_object("Marker", &guard.game_object());
  auto& sprite = marker.add_component<Visual>();
  sprite.shape = Shape::Quad;
  guard.game = play;
  // Put into a chase first, so that the cleared flag below is the work of the hit.
  guard.FollowPlayer = true;
  guard.EnemyHit();
  EXPECT_EQ(play->CurrentEnemies, 4);
  EXPECT_FALSE(guard.FollowPlayer);
  EXPECT_FALSE(guard.EnemyAnim->enabled());
  EXPECT_FALSE(guard.naveagent->enabled());
  EXPECT_FALSE(sprite.visible);
  EXPECT_EQ(guard.game_object().get_component<AudioSource>()->one_shot_count(), 1);
  EXPECT_TRUE(errors.empty());
}

TEST_F(EnemyTest, WhenThePlayerDiesAFiringGuardStandsIdle) {
  Enemy& guard = walker<Enemy>();
  guard.FollowPlayer = true;
  player->set_position(guard.game_object().position() + Vec3(0, 0, 10));
  // The flag set by the guard needs a few frames to bring the animator into its Fire state; the
  // assertion below makes sure he was firing before the player dies.
  step(3);
  ASSERT_EQ(guard.EnemyAnim->current_state(), "Fire");
  guard.PlayerDied();
  EXPECT_FALSE(guard.FollowPlayer);
  EXPECT_FALSE(guard.EnemyAnim->get_bool("Fire"));
  EXPECT_TRUE(guard.EnemyAnim->get_bool("Idle"));
}

TEST_F(EnemyTest, TheTerroristHunterChasesTheTerroristAndFiresNoBullet) {
  GameObject& terrorist = app().create_object("Terrorist");
  // Tagged before the hunter is made, so the hunter can find it when it wakes.
  terrorist.set_tag("Terrorist");
  terrorist.set_position({0, 0, 500});
  Enemy_2& hunter = walker<Enemy_2>();
  hunter.Bullet = {"templates/guard_bullet"};
  hunter.OwnFirePoint = &hunter.game_object();
  EXPECT_EQ(hunter.Player_.get(), &terrorist);
  hunter.AlertEnemy();
  EXPECT_TRUE(hunter.FollowPlayer);
  // A bullet and a fire point are set, so firing none is the hunter's own behaviour.
  EXPECT_EQ(spawned("Guard Bullet(Clone)"), 0);
  // The alert only starts the chase; the destination is checked after a frame has run.
  step();
  EXPECT_EQ(hunter.naveagent->destination(), terrorist.position());
}

TEST_F(EnemyTest, AGuardBulletHurtsThePlayerAndTheStageHearsOfIt) {
  auto& body = player->add_component<CapsuleCollider>();
  StagePlayer& health = player->add_component<StagePlayer>();
  health.game = play;
  GameObject& shot = *app().spawn("templates/guard_bullet", {0, 1, -150}, Quat::look_rotation({0, 0, -1}));
  auto* bullet = shot.get_component<GuardBullet>();
  ASSERT_NE(bullet, nullptr);
  bullet->on_trigger_enter(body);
  // The damage is read from the template's bullet, so retuning it there does not break the test.
  EXPECT_FLOAT_EQ(health.health, 100 - bullet->damage);
  EXPECT_FLOAT_EQ(play->PlayerHealth, health.health);
  // Health never goes below 0, and a fallen player is not hit again.
  health.take_damage(1000);
  EXPECT_EQ(health.health, 0);
  EXPECT_EQ(play->PlayerHealth, 0);
  EXPECT_TRUE(errors.empty());
}

TEST_F(EnemyTest, AGuardBulletFliesStraightOnAndIsGoneAfterItsLifetime) {
  GameObject& shot = *app().spawn("templates/guard_bullet", {0, 1, 0}, Quat::look_rotation({1, 0, 0}));
  const float speed = shot.get_component<GuardBullet>()->speed;
  run_for(1);
  // A tolerance of 5% of one second's flight is three frames' worth of movement, room for a frame
  // lost at the start.
  EXPECT_NEAR(shot.position().x, speed, speed * 0.05f);
  run_for(2.5);
  // Counted by name because the bullet may be destroyed by now, 3.5 s after its launch, and the
  // reference must not be used.
  EXPECT_EQ(spawned("Guard Bullet(Clone)"), 0);
}

}  // namespace
}  // namespace game::testing
