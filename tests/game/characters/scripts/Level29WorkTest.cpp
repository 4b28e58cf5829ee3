// The robbers of mission 29 in their two pairs: a fallen robber's partner opens fire 2 s later, 5
// health a second, so one shooter kills the player 21.5 s after his partner fell and two drain 10 a
// second; shooting the shooter or a winning kill stops it; the boss walks off.
#include <vector>

#include "engine/nav/NavAgent.h"
#include "engine/scene/GameObject.h"
#include "engine/tween/ScaleTween.h"
#include "game/characters/scripts/Level29Work.h"
#include "tests/game/characters/scripts/ScriptScene.h"

namespace game::testing {
namespace {

// The fixture wires five robbers, their muzzles and Blue's two rifles, then runs until the script
// is armed. shoot() breaks a pair and returns the time, and the tests follow the partner's answer
// through his animator, his muzzle tween and PlayerHealth. Blue and Black form one pair, White and
// Black Bald the other. Repeated setup() calls give table cases a fresh scene with full health.
class Level29WorkTest : public ScriptScene {
 protected:
  Level29WorkTest() { setup(); }

  void setup() {
    build();
    counter->TotalEnemies = 5;
    boss = gunman("Boss", {0, 0, 20});
    blue = gunman("Blue", {0, 0, 0});
    black = gunman("Black", {2, 0, 0});
    white = gunman("White", {10, 0, 0});
    bald = gunman("Black Bald", {12, 0, 0});
    // Blue starts out walking so that a later test can see the script stop him.
    blue.ai->walk = true;
    script = &app().create_object("script").add_component<Level29Work>();
    script->Boss = boss.obj;
    script->Blue = blue.obj;
    script->Black = black.obj;
    script->White = white.obj;
    script->BlackBald = bald.obj;
    script->PlayerCube = app().find("PlayerCube");
    script->BlackMuzzle = &muzzle(black);
    script->BlueMuzzle = &muzzle(blue);
    script->WhiteMuzzle = &muzzle(white);
    script->BlackBaldMuzzle = &muzzle(bald);
    // The rifles are added after Blue's muzzle, which keeps the muzzle at the child index
    // flashing() reads.
    blue_gun1 = &app().create_object("Rifle", blue.obj);
    blue_gun2 = &app().create_object("Rifle Raised", blue.obj);
    blue_gun2->set_active(false);
    script->BlueGun1 = blue_gun1;
    script->BlueGun2 = blue_gun2;
    run_until(Level29Work::kArmDelay + 0.1);
  }

  // The flash shrinks from full size to nothing in 0.1 s. Its tween starts disabled, so an enabled
  // one shows that a shot has set it off.
  eng::GameObject& muzzle(const Person& p) {
    eng::GameObject& m = app().create_object("Muzzle", p.obj);
    auto& tween = m.add_component<eng::ScaleTween>();
    tween.from = eng::Vec3::one();
    tween.to = eng::Vec3::zero();
    tween.duration = 0.1f;
    tween.set_enabled(false);
    return m;
  }

  // Index 2 relies on gunman() having given the robber two children before the muzzle was added;
  // another child put in earlier would shift it.
  bool flashing(const Person& p) { return p.obj->child(2)->get_component<eng::ScaleTween>()->enabled(); }

  // A robber is shot; returns when.
  double shoot(const Person& p) {
    // The count goes down by one per call, so two robbers can be shot in a row and five become
    // three.
    kill(p);
    --counter->TotalEnemies;
    step();
    return now();
  }

  Person boss, blue, black, white, bald;
  eng::GameObject* blue_gun1 = nullptr;
  eng::GameObject* blue_gun2 = nullptr;
  Level29Work* script = nullptr;
};

TEST_F(Level29WorkTest, OneShooterKillsThePlayer21AndAHalfSecondsAfterHisPartnerFell) {
  const double t0 = shoot(blue);
  run_until(t0 + 1.95);
  EXPECT_FALSE(black.anim->get_bool("Firing Rifle"));
  run_until(t0 + 2.05);
  EXPECT_TRUE(black.anim->get_bool("Firing Rifle"));
  eng::Vec3 to_player = (app().find("PlayerCube")->position() - black.obj->position()).normalized();
  EXPECT_NEAR(eng::dot(black.obj->forward(), to_player), 1, 1e-4);
  run_until(t0 + 2.45);
  EXPECT_FLOAT_EQ(script->PlayerHealth, 100);
  run_until(t0 + 2.55);
  EXPECT_FLOAT_EQ(script->PlayerHealth, 95) << "first hit 2.5 s after Blue fell";
  EXPECT_TRUE(flashing(black));
  // Hit n lands at 2.5 + (n − 1) s, so 19 hits have taken 95 by now and the 20th is due at 21.5 s.
  // The fine steps are needed for a window of 0.02 s on either side.
  run_finely_until(t0 + 21.48);
  EXPECT_FLOAT_EQ(script->PlayerHealth, 5);
  EXPECT_TRUE(script->PlayerDeadFlag);
  run_finely_until(t0 + 21.52);
  EXPECT_FLOAT_EQ(script->PlayerHealth, 0) << "the 20th hit";
  EXPECT_FALSE(script->PlayerDeadFlag) << "reported at 21.5 s";
  run_until(now() + GameStat::kFailFun3Delay + 0.1);
  EXPECT_EQ(fail_reason(), kYouDied);
}

TEST_F(Level29WorkTest, WhoFellDecidesWhoFiresAndBothPairsBrokenDrainTenASecond) {
  struct Case {
    std::vector<const char*> shot;
    // One shooter lands three hits of 5 by then and leaves 85; two shooters land six and leave 70.
    float health_5s_later;
  };
  for (const Case& c :
       {Case{{"Blue"}, 85}, Case{{"Black"}, 85}, Case{{"White"}, 85}, Case{{"Black Bald"}, 85},
        Case{{"Blue", "White"}, 70}, Case{{"Black", "Black Bald"}, 70}}) {
    SCOPED_TRACE(std::string(c.shot.front()) + (c.shot.size() > 1 ? " and another" : ""));
    setup();
    std::vector<Person> victims;
    // The names are matched and the Persons copied before anyone is shot, so the lookup does not
    // touch a robber who has already fallen.
    for (const char* name : c.shot)
      for (Person* p : {&blue, &black, &white, &bald})
        if (p->obj->name() == name) victims.push_back(*p);
    double t0 = 0;
    // t0 keeps the time of the last fall. The first victim fell just a step earlier, so his
    // partner's fourth hit, due about 5.5 s in, is still well clear of the sample at 4.6 s.
    for (const Person& p : victims) t0 = shoot(p);
    // Hits at 2.5, 3.5 and 4.5 s.
    run_until(t0 + 4.6);
    EXPECT_FLOAT_EQ(script->PlayerHealth, c.health_5s_later);
  }
}

TEST_F(Level29WorkTest, BlueStopsWalkingAndRaisesHisSecondRifle) {
  const double t0 = shoot(black);
  run_until(t0 + 2.05);
  // Both the walk flag and the agent have to be off, and the rifles swapped, by the time he starts
  // firing.
  EXPECT_FALSE(blue.ai->walk);
  EXPECT_FALSE(blue.agent->enabled());
  EXPECT_TRUE(blue.anim->get_bool("Firing Rifle"));
  EXPECT_FALSE(blue_gun1->active_self());
  EXPECT_TRUE(blue_gun2->active_self());
}

TEST_F(Level29WorkTest, ShootingTheShooterOrAWinningKillStopsTheFire) {
  for (bool winning_kill : {false, true}) {
    SCOPED_TRACE(winning_kill ? "winning kill" : "shooter shot");
    setup();
    const double t0 = shoot(blue);
    // Hits at 2.5 and 3.5 s have taken 10 by now, and the next is not due until 4.5 s.
    run_until(t0 + 3.6);
    EXPECT_FLOAT_EQ(script->PlayerHealth, 90);
    if (winning_kill)
      gun().Var1 = 4;
    else
      shoot(black);
    // Far beyond the 21.5 s at which one shooter would have killed the player, so a fire that
    // merely paused would show.
    run_until(t0 + 30);
    EXPECT_FLOAT_EQ(script->PlayerHealth, 90);
    EXPECT_EQ(fail_reason(), "");
  }
}

TEST_F(Level29WorkTest, TheBossWalksOffAtTheStartAndAgainWhenHeIsLeftAlone) {
  EXPECT_TRUE(boss.ai->walk) << "half a second in";
  // Cleared by hand so that the second walk can be told from the first. The count is then set
  // straight to 1 with the other robbers still standing, which shows that the script goes by the
  // counter here.
  boss.ai->walk = false;
  counter->TotalEnemies = 1;
  step();
  EXPECT_TRUE(boss.ai->walk);
  EXPECT_FALSE(script->AllDeadFlag);
}

}  // namespace
}  // namespace game::testing
