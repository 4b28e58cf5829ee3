// The rooftop gunmen of mission 5: when they fire and how fast the player's health drains, the
// failure it ends in, the bullet camera pausing the drain, one muzzle loop, one report only, and
// the gunmen counted as people, not as their tagged colliders.
#include "engine/core/App.h"
#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"
#include "game/characters/scripts/Level5Work.h"
#include "tests/game/characters/scripts/ScriptScene.h"

namespace game::testing {
namespace {

using eng::GameObject;

class Level5WorkTest : public ScriptScene {
 protected:
  Level5Work& script(int remaining) {
    app();
    counter->TotalEnemies = remaining;
    Person gunman1 = gunman("Fat Criminal", {10, 0, 0});
    criminal_ = gunman1.obj;
    anim_ = gunman1.anim;
    GameObject& gun1 = app().create_object("Enemy Gun1");
    flash_ = &app().create_object("Flash", &gun1);
    flash_->set_active(false);
    GameObject& pos1 = app().create_object("Gun Pos1");
    pos1.set_position({3, 4, 5});
    auto& s = app().create_object("script").add_component<Level5Work>();
    s.Flag = true;
    s.FailFlag = true;
    return s;
  }
  GameObject* criminal_ = nullptr;
  eng::Animator* anim_ = nullptr;
  GameObject* flash_ = nullptr;
};

TEST_F(Level5WorkTest, OnlyTheLastOneOrTwoFireAndDrainOnEverySecondFrame) {
  struct Case {
    int remaining;
    float health_after_20_frames;
    bool shooting;
  };
  for (Case c : {Case{0, 100, false}, Case{1, 98, true}, Case{2, 98, true}, Case{3, 100, false}}) {
    SCOPED_TRACE(c.remaining);
    build();
    Level5Work& s = script(c.remaining);
    step(20);
    EXPECT_NEAR(s.PlayerHealth, c.health_after_20_frames, 1e-3);
    EXPECT_EQ(anim_->get_bool("Shoot"), c.shooting);
  }
}

TEST_F(Level5WorkTest, TheLastTwoKillThePlayerAfterAbout16SecondsWithYouDied) {
  Level5Work& s = script(2);
  int frames = 0;
  while (fail_reason().empty() && frames < 2000) {
    step();
    ++frames;
  }
  // 0.2 every second frame: 500 drains, 1000 frames at 60 a second.
  EXPECT_NEAR(frames, 1000, 2);
  EXPECT_EQ(fail_reason(), kYouDied);
  EXPECT_LE(s.PlayerHealth, 0);
  EXPECT_FALSE(s.PlayerDeadFlag);
  EXPECT_FALSE(s.FailFlag);
}

TEST_F(Level5WorkTest, NoDrainWhileTheBulletCameraFliesButTheyKeepAiming) {
  Level5Work& s = script(1);
  app().create_object("Bullet(Clone)");
  step(30);
  EXPECT_FLOAT_EQ(s.PlayerHealth, 100);
  EXPECT_TRUE(anim_->get_bool("Shoot"));
}

TEST_F(Level5WorkTest, TheyFaceThePlayerAndTheirGunJumpsToItsPose) {
  script(2);
  step();
  GameObject* player = app().find("PlayerCube");
  eng::Vec3 to_player = (player->position() - criminal_->position()).normalized();
  EXPECT_NEAR(eng::dot(criminal_->forward(), to_player), 1, 1e-4);
  eng::Vec3 gun = app().find("Enemy Gun1")->position();
  EXPECT_NEAR(gun.x, 3, 1e-4);
  EXPECT_NEAR(gun.y, 4, 1e-4);
  EXPECT_NEAR(gun.z, 5, 1e-4);
}

// Two gunmen left, each with his tagged body and head: only the two men turn, and they raise the
// first two rifles; the third rifle's owner is dead and his rifle stays where it fell.
TEST_F(Level5WorkTest, TheGunmenAreThePeopleNotTheirTaggedColliders) {
  script(2);
  Person second = gunman("Black Criminal", {-10, 0, 4});
  for (int i : {2, 3}) {
    app().create_object("Enemy Gun" + std::to_string(i)).set_position({0, -50, 0});
    app().create_object("Gun Pos" + std::to_string(i)).set_position({float(i), 4, 5});
  }
  step();
  GameObject* player = app().find("PlayerCube");
  for (GameObject* man : {criminal_, second.obj}) {
    SCOPED_TRACE(man->name());
    eng::Vec3 to_player = (player->position() - man->position()).normalized();
    EXPECT_NEAR(eng::dot(man->forward(), to_player), 1, 1e-4);
    // The head stays square on the shoulders: it is not turned on its own to look down at the player.
    EXPECT_NEAR(eng::dot(man->child(1)->forward(), man->forward()), 1, 1e-5);
  }
  EXPECT_NEAR(app().find("Enemy Gun2")->position().x, 2, 1e-4);
  EXPECT_NEAR(app().find("Enemy Gun3")->position().y, -50, 1e-4);
}

// The firing step repeats every second frame, but the flash keeps one beat: on for 0.15 s, off
// for 1 s, first 1 s after the fire began.
TEST_F(Level5WorkTest, TheMuzzleFlashBeatsOnceASecond) {
  script(2);
  struct Sample {
    double t;
    bool on;
  };
  for (Sample smp : {Sample{0.9, false}, Sample{1.1, true}, Sample{1.5, false}, Sample{2.0, false},
                     Sample{2.25, true}, Sample{2.7, false}}) {
    run_until(smp.t);
    EXPECT_EQ(flash_->active_self(), smp.on) << "at " << smp.t;
  }
}

TEST_F(Level5WorkTest, AMissionAlreadyDecidedIsNotFailedAgainAndTheScriptReportsOnce) {
  Level5Work& s = script(1);
  step();
  stat->a = 1;  // won meanwhile
  s.PlayerHealth = 0.1f;
  step(3);
  EXPECT_EQ(fail_reason(), "");
  EXPECT_FALSE(s.FailFlag);

  build();
  Level5Work& again = script(1);
  again.PlayerHealth = 0.1f;
  step(2);
  EXPECT_EQ(fail_reason(), kYouDied);
  // Even an outcome controller that would take a second failure gets none from this script.
  stat->FailReason->text = "";
  stat->flag_fail = false;
  step(10);
  EXPECT_EQ(fail_reason(), "");
}

}  // namespace
}  // namespace game::testing
