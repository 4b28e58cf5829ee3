// The runner and his lookouts of mission 43: when a lookout's partner opens fire, how fast the
// player's health drains and when the mission is lost, and what stops the fire.
#include <string>

#include "engine/anim/Animator.h"
#include "engine/core/App.h"
#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"
#include "engine/tween/ScaleTween.h"
#include "game/characters/scripts/Level43Work.h"
#include "game/rules/PlayerHealthDisplay.h"
#include "tests/game/characters/scripts/ScriptScene.h"

namespace game::testing {
namespace {

// Checks the pairs of lookouts, Blue with Black and White with BlackBald: when one falls, the
// other opens fire and the player's health drains. script() builds the five men, their muzzle
// flashes and the guns that get swapped. The tests kill a lookout, let time pass and read
// PlayerHealth, from which a mission can be lost. Kills made before the script is armed take
// effect once it is.
class Level43WorkTest : public ScriptScene {
 protected:
  Level43Work& script() {
    auto& s = app().create_object("script").add_component<Level43Work>();
    boss_ = person("Boss");
    blue_ = person("Blue", {0, 0, 10});
    black_ = person("Black", {2, 0, 10});
    white_ = person("White", {-4, 0, 10});
    bald_ = person("BlackBald", {-6, 0, 10});
    s.Boss = boss_.obj;
    s.Blue = blue_.obj;
    s.Black = black_.obj;
    s.White = white_.obj;
    s.BlackBald = bald_.obj;
    // The cube already stands in the scene that ScriptScene builds; the shooters turn towards it.
    s.PlayerCube = app().find("PlayerCube");
    for (auto [slot, name] : {std::pair{&s.BlueMuzzle, "blue muzzle"},
                              {&s.BlackMuzzle, "black muzzle"},
                              {&s.WhiteMuzzle, "white muzzle"},
                              {&s.BlackBaldMuzzle, "bald muzzle"}}) {
      *slot = &app().create_object(name);
      auto& tween = (*slot)->add_component<eng::ScaleTween>();
      tween.from = eng::Vec3::one();
      tween.to = eng::Vec3::zero();
      tween.duration = 0.2f;
      // Off at first, so an enabled tween proves that this man's own muzzle was set flashing.
      tween.set_enabled(false);
    }
    // Blue and White have a gun to put away and one to take out. The first test reads Black's fire
    // from his animator instead.
    for (auto [slot, name, on] : {std::tuple{&s.BlueGun1, "blue gun 1", true},
                                  {&s.BlueGun2, "blue gun 2", false},
                                  {&s.WhiteGun1, "white gun 1", true},
                                  {&s.WhiteGun2, "white gun 2", false}}) {
      *slot = &app().create_object(name);
      (*slot)->set_active(on);
    }
    // Above one, because the last enemy left sends the boss walking again.
    counter->TotalEnemies = 3;
    return s;
  }
  Person boss_, blue_, black_, white_, bald_;
};

TEST_F(Level43WorkTest, ThePartnerOfAFallenLookoutCostsFiveASecondAndTheTwentiethHitLosesTheMission) {
  Level43Work& s = script();
  // Past the arming at 1 s, so the two seconds until the shots count from the fall alone.
  run_until(1.5);
  kill(blue_);
  step();
  const double fell = now();
  run_until(fell + 1.95);
  EXPECT_FALSE(black_.anim->get_bool("Firing Rifle"));
  run_until(fell + 2.1);
  EXPECT_TRUE(black_.anim->get_bool("Firing Rifle")) << "he opens fire two seconds after his partner fell";
  EXPECT_EQ(s.PlayerHealth, 100);
  // Fire opens at 2 s, the first hit lands at 2.5 s and takes 5 points: 100 - 5 = 95.
  run_until(fell + 2.55);
  EXPECT_EQ(s.PlayerHealth, 95) << "first hit half a second after he opened fire";
  // A dot product of 1 between two unit vectors means that he faces the player.
  eng::Vec3 to_player = (app().find("PlayerCube")->position() - black_.obj->position()).normalized();
  EXPECT_NEAR(eng::dot(black_.obj->forward(), to_player), 1, 1e-4);
  // Hits at 2.5, 3.5, 4.5 and 5.5 s: 100 - 4 * 5 = 80.
  run_until(fell + 5.55);
  EXPECT_EQ(s.PlayerHealth, 80);
  // The 19th hit came at 20.5 s and left 5. The 20th, at 21.5 s, takes the last points, so the two
  // checks lie on either side of it.
  run_until(fell + 21.4);
  EXPECT_EQ(s.PlayerHealth, 5);
  EXPECT_FALSE(stat->flag_fail);
  run_until(fell + 21.6);
  EXPECT_LE(s.PlayerHealth, 0);
  EXPECT_TRUE(stat->flag_fail);
  // The failure flag is up at once, the reason text follows later.
  run_until(now() + 2);
  EXPECT_EQ(fail_reason(), kYouDied);
}

TEST_F(Level43WorkTest, EachShooterFlashesHisOwnMuzzleAndSwapsHisGun) {
  Level43Work& s = script();
  run_until(1.5);
  // One from each pair falls, so Blue fires for Black and White for BlackBald.
  kill(black_);
  kill(bald_);
  run_until(now() + 2.6);
  EXPECT_TRUE(s.BlueMuzzle->get_component<eng::ScaleTween>()->enabled());
  EXPECT_TRUE(s.WhiteMuzzle->get_component<eng::ScaleTween>()->enabled());
  EXPECT_FALSE(s.BlueGun1->active_self());
  EXPECT_TRUE(s.BlueGun2->active_self());
  EXPECT_FALSE(s.WhiteGun1->active_self());
  EXPECT_TRUE(s.WhiteGun2->active_self());
  EXPECT_FALSE(blue_.agent->enabled()) << "the walking lookout stops to fire";
  EXPECT_FALSE(blue_.ai->walk);
  // Both shooters share one hit at 2.5 s: 2 * 5 = 10 points. The next, a second later, leaves 80.
  EXPECT_EQ(s.PlayerHealth, 90) << "two shooters: ten a hit";
  run_until(now() + 1);
  EXPECT_EQ(s.PlayerHealth, 80);
}

TEST_F(Level43WorkTest, WhatStopsTheFire) {
  enum class Stop { shooter_shot, decisive_kill };
  for (Stop stop : {Stop::shooter_shot, Stop::decisive_kill}) {
    SCOPED_TRACE(static_cast<int>(stop));
    build();
    Level43Work& s = script();
    run_until(1.5);
    kill(white_);
    // Hits at 2.5 and 3.5 s have landed: 100 - 2 * 5 = 90.
    run_until(now() + 3.6);
    EXPECT_EQ(s.PlayerHealth, 90);
    if (stop == Stop::shooter_shot) kill(bald_);
    if (stop == Stop::decisive_kill) gun().Var1 = 4;
    // Unstopped fire would use up the remaining 90 points in 18 more hits, well within these 30 s.
    run_until(now() + 30);
    EXPECT_EQ(s.PlayerHealth, 90);
    EXPECT_FALSE(stat->flag_fail);
  }
}

TEST_F(Level43WorkTest, LookoutsShotBeforeTheScriptIsArmedStillBreakTheirPair) {
  Level43Work& s = script();
  // Killed at the very start, so the script must notice a man already down when it arms and not
  // just the moment of a fall.
  kill(blue_);
  run_until(0.9);
  EXPECT_FALSE(s.flag1);
  run_until(3.6);
  EXPECT_EQ(s.PlayerHealth, 95) << "armed at 1 s, he opens fire at 3 s, first hit at 3.5 s";
}

TEST_F(Level43WorkTest, TheBossWalksOffAtHalfASecondAndAgainWhenOneEnemyIsLeft) {
  Level43Work& s = script();
  run_until(0.45);
  EXPECT_FALSE(boss_.ai->walk);
  run_until(0.55);
  EXPECT_TRUE(boss_.ai->walk);
  // Cleared by hand, or the second order to walk could not be told from the first.
  boss_.ai->walk = false;
  counter->TotalEnemies = 1;
  step();
  EXPECT_TRUE(boss_.ai->walk);
  EXPECT_FALSE(s.AllDeadFlag);
}

TEST_F(Level43WorkTest, ItsCounterIsTheOneTheHealthDisplayShows) {
  Level43Work& s = script();
  step();
  // Compares addresses: the display must read this script's own counter and not a copy with the
  // same value.
  ASSERT_EQ(PlayerHealthDisplay::tracked(app()), &s.PlayerHealth);
}

}  // namespace
}  // namespace game::testing
