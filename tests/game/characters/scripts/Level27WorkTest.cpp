// The roof guards of mission 27: two left sets off the panic and the shooting; the partner of a
// fallen shirt fires every 1.2 s for 15, and the seventh shot kills the player.
#include <vector>

#include "engine/scene/GameObject.h"
#include "game/characters/scripts/Level27Work.h"
#include "tests/game/characters/scripts/ScriptScene.h"

namespace game::testing {
namespace {

// Every test starts from an armed script with three guards standing. shoot() removes one, lowers
// the count to two and returns the time, from which the later samples are measured. The script
// answers through PlayerHealth and the muzzle objects, and the failure reason follows after a
// delay of its own. setup() replaces the scene and refills the members, so a table case must call
// it before using a guard.
class Level27WorkTest : public ScriptScene {
 protected:
  Level27WorkTest() { setup(); }

  void setup() {
    build();
    counter->TotalEnemies = 3;
    blue = gunman("Blue Shirt", {0, 0, 0});
    grey = gunman("Grey Shirt", {2, 0, 0});
    black = gunman("Black", {4, 0, 0});
    // The muzzle starts inactive, so an active one means that this guard is firing.
    blue_flash = &app().create_object("Muzzle", blue.obj);
    blue_flash->set_active(false);
    grey_flash = &app().create_object("Muzzle", grey.obj);
    grey_flash->set_active(false);
    script = &app().create_object("script").add_component<Level27Work>();
    script->BlueShirt = blue.obj;
    script->GreyShirt = grey.obj;
    script->Black = black.obj;
    script->BlueMuzzle = blue_flash;
    script->GreyMuzzle = grey_flash;
    run_until(Level27Work::kArmDelay + 0.1);
  }

  // One guard is shot: he is gone and two are left.
  double shoot(const Person& p) {
    // The count is written by hand after the kill, and the step lets the script see both before
    // the time is taken.
    kill(p);
    counter->TotalEnemies = 2;
    step();
    return now();
  }

  Person blue, grey, black;
  eng::GameObject* blue_flash = nullptr;
  eng::GameObject* grey_flash = nullptr;
  Level27Work* script = nullptr;
};

TEST_F(Level27WorkTest, SevenShotsOneAndAHalfSecondsApartKillThePlayer) {
  const double t0 = shoot(grey);
  EXPECT_TRUE(black.anim->get_bool("Nervous")) << "everyone panics";
  // Shot n lands 2 s + 1.2 s × (n − 1) after two were left; sample just before and after each.
  for (int n = 1; n <= 7; ++n) {
    // Shot 1 comes at t0 + 2 s and shot 7 at t0 + 2 + 6 × 1.2 = 9.2 s.
    const double at = t0 + Level27Work::kAnimationDelay + Level27Work::kFirstShotDelay +
                      (n - 1) * (Level27Work::kFlashTime + Level27Work::kShotGap);
    // The samples lie only 0.02 s either side of the shot, hence the finer stepping.
    run_finely_until(at - 0.02);
    EXPECT_FLOAT_EQ(script->PlayerHealth, 100 - 15 * (n - 1)) << "before shot " << n;
    EXPECT_FALSE(blue_flash->active_self());
    run_finely_until(at + 0.02);
    // Six shots leave 10 and the seventh leaves 100 − 105 = −5, so health is not clamped at zero.
    EXPECT_FLOAT_EQ(script->PlayerHealth, 100 - 15 * n) << "after shot " << n;
    if (n < 7) {
      EXPECT_TRUE(blue_flash->active_self());
    }
  }
  run_until(now() + GameStat::kFailFun3Delay + 0.1);
  EXPECT_EQ(fail_reason(), kYouDied);
  EXPECT_FALSE(script->DeadFlag);
}

TEST_F(Level27WorkTest, WhoFellDecidesWhoReturnsFire) {
  struct Case {
    const char* shot;
    bool blue_fires;
    bool grey_fires;
  };
  for (Case c :
       {Case{"Grey Shirt", true, false}, Case{"Blue Shirt", false, true}, Case{"Black", false, false}}) {
    SCOPED_TRACE(c.shot);
    setup();
    // Chosen after setup(), because blue, grey and black have just been refilled for the new
    // scene.
    const Person& victim = std::string(c.shot) == "Grey Shirt"   ? grey
                           : std::string(c.shot) == "Blue Shirt" ? blue
                                                                 : black;
    const double t0 = shoot(victim);
    // This falls between the first shot at 2.0 s and the second at 3.2 s, so a shooter has taken
    // exactly 15. When Black falls neither partner fires and health stays at 100.
    run_until(t0 + 2.1);
    EXPECT_FLOAT_EQ(script->PlayerHealth, c.blue_fires || c.grey_fires ? 85 : 100);
    if (c.blue_fires) {
      EXPECT_TRUE(blue_flash->active_self());
    }
    if (c.grey_fires) {
      EXPECT_TRUE(grey_flash->active_self());
    }
  }
}

TEST_F(Level27WorkTest, AWinningKillOrTheShooterFallingStopsTheFire) {
  for (bool winning_kill : {true, false}) {
    SCOPED_TRACE(winning_kill ? "winning kill" : "shooter shot");
    setup();
    const double t0 = shoot(grey);
    run_until(t0 + 2.1);
    // One shot has landed by now. The shooter is removed with kill() alone, so the count stays at
    // two and his absence is what has to stop the fire.
    if (winning_kill)
      gun().Var1 = 4;
    else
      kill(blue);
    // Uninterrupted fire would have landed its seventh shot at 9.2 s, so health still at 85 shows
    // that it really ended.
    run_until(t0 + 12);
    EXPECT_FLOAT_EQ(script->PlayerHealth, 85);
    EXPECT_EQ(fail_reason(), "");
  }
}

}  // namespace
}  // namespace game::testing
