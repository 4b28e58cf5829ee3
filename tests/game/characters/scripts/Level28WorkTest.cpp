// The policeman of mission 28 and the two who fire at him: he dies when his time is up unless the
// mission was decided, and once the player is spotted the two turn on the player.
#include "engine/scene/GameObject.h"
#include "game/characters/scripts/Level28Work.h"
#include "game/mission/shot/DamageManager.h"
#include "tests/game/characters/scripts/ScriptScene.h"

namespace game::testing {
namespace {

constexpr float kPoliceTime = 30;

class Level28WorkTest : public ScriptScene {
 protected:
  Level28WorkTest() { setup(); }

  void setup() {
    build();
    counter->TotalEnemies = 2;
    white = gunman("Mr Smith", {0, 0, 0});
    black = gunman("Gunman", {2, 0, 0});
    police = person("Policeman", {0, 0, 8});
    police_ref = police.obj;
    white.anim->set_bool("Firing Rifle", true);
    script = &app().create_object("script_obj").add_component<Level28Work>();
    script->White = white.obj;
    script->Black = black.obj;
    script->Policeman = police.obj;
    script->PlayerCube = app().find("PlayerCube");
    script->PoliceManDeadTime = kPoliceTime;
    app().find("PlayerCube")->set_position({0, 20, -40});
    step();
  }

  // His health; 0 once he has been replaced by his body.
  int police_hp() {
    eng::GameObject* alive = police_ref.get();
    return alive ? alive->get_component<DamageManager>()->hp : 0;
  }

  Person white, black, police;
  eng::Ref<eng::GameObject> police_ref;
  Level28Work* script = nullptr;
};

TEST_F(Level28WorkTest, ThePolicemanDiesWhenHisTimeIsUpUnlessTheMissionWasDecided) {
  struct Case {
    int var1;
    float player_health;
    bool dies;
  };
  for (Case c : {Case{0, 100, true}, Case{4, 100, false}, Case{5, 100, false}, Case{0, 0, false}}) {
    SCOPED_TRACE("Var1 " + std::to_string(c.var1) + ", player health " + std::to_string(c.player_health));
    setup();
    run_until(kPoliceTime - 0.1);
    EXPECT_EQ(police_hp(), 100);
    gun().Var1 = c.var1;
    script->PlayerHealth = c.player_health;
    script->DeadFlag = c.player_health > 0;  // a dead player was reported already
    run_until(kPoliceTime + 0.1);
    EXPECT_EQ(police_hp() == 0, c.dies);
    if (c.dies) {
      run_until(now() + GameStat::kFailFun3Delay + 0.1);
      EXPECT_EQ(fail_reason(), kYouDied);
      EXPECT_FALSE(script->DeadFlag);
    }
  }
}

TEST_F(Level28WorkTest, SpottedTheyLookNervousThenTurnOnThePlayerFiveEveryHalfSecond) {
  script->DoAnimation();
  EXPECT_FALSE(white.anim->get_bool("Firing Rifle"));
  EXPECT_TRUE(white.anim->get_bool("Nervous"));
  EXPECT_TRUE(black.anim->get_bool("Nervous"));
  const double t0 = now();
  run_until(t0 + Level28Work::kTurnDelay + 0.05);
  EXPECT_TRUE(white.anim->get_bool("Firing Rifle"));
  EXPECT_FALSE(white.anim->get_bool("Nervous"));
  eng::Vec3 to_player = (app().find("PlayerCube")->position() - white.obj->position()).normalized();
  EXPECT_NEAR(eng::dot(white.obj->forward(), to_player), 1, 1e-4);
  EXPECT_FLOAT_EQ(script->PlayerHealth, 100);
  // The first shot 2.5 s after the alarm, then one every half second: 10 a second.
  run_until(t0 + 2.55);
  EXPECT_FLOAT_EQ(script->PlayerHealth, 95);
  run_until(t0 + 4.55);
  EXPECT_FLOAT_EQ(script->PlayerHealth, 75);
}

TEST_F(Level28WorkTest, UnwiredTheyFaceTheObjectTaggedPlayerCube) {
  build();
  Person gunman_left = gunman("Mr Smith", {0, 0, 0});
  auto& unwired = app().create_object("script_obj").add_component<Level28Work>();
  unwired.White = gunman_left.obj;
  app().find("PlayerCube")->set_position({30, 20, 0});
  step();
  unwired.DoAnimation();
  run_until(now() + Level28Work::kTurnDelay + 0.05);
  eng::Vec3 to_player = (app().find("PlayerCube")->position() - gunman_left.obj->position()).normalized();
  EXPECT_NEAR(eng::dot(gunman_left.obj->forward(), to_player), 1, 1e-4);
}

// The return fire ends in "you died" as the alarm says, not in shots fired for ever.
TEST_F(Level28WorkTest, TheReturnFireKillsThePlayerAndThePolicemanThenStaysAlive) {
  script->DoAnimation();
  const double t0 = now();
  // 20 shots: the last one at 2.5 + 19 × 0.5 s.
  run_until(t0 + 11.95);
  EXPECT_GT(script->PlayerHealth, 0);
  run_until(t0 + 12.1);
  EXPECT_LE(script->PlayerHealth, 0);
  run_until(now() + GameStat::kFailFun3Delay + 0.1);
  EXPECT_EQ(fail_reason(), kYouDied);
  run_until(kPoliceTime + 1);
  EXPECT_EQ(police_hp(), 100);
}

TEST_F(Level28WorkTest, AWinningKillStopsTheFire) {
  script->DoAnimation();
  run_until(now() + 3.1);
  const float health = script->PlayerHealth;
  gun().Var1 = 4;
  run_until(now() + 5);
  EXPECT_FLOAT_EQ(script->PlayerHealth, health);
  EXPECT_EQ(fail_reason(), "");
}

}  // namespace
}  // namespace game::testing
