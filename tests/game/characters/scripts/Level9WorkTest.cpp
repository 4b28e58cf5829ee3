// The two gunmen of mission 9: the survivor's fire, the drain every frame while the rifle is live,
// the failure it ends in, and the report held back while the rifle is not live.
#include "engine/core/App.h"
#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"
#include "game/characters/scripts/Level9Work.h"
#include "tests/game/characters/scripts/ScriptScene.h"

namespace game::testing {
namespace {

using eng::GameObject;

// Each test gets its scene from script(), which leaves the survivor and his animator in these
// fields. Both point into the current scene, so they go stale on the next build() until script()
// runs again.
class Level9WorkTest : public ScriptScene {
 protected:
  Level9Work& script(int remaining, bool armed = true) {
    // The first call of app() builds the scene and fills in `counter`, which is null until then,
    // so it must come before the next line.
    app();
    counter->TotalEnemies = remaining;
    Person survivor = gunman("Black Criminal", {0, 0, 12});
    survivor_ = survivor.obj;
    anim_ = survivor.anim;
    // Each pose's x equals the number of its gun, so a test can tell from x alone which pose a gun
    // took.
    for (int i : {2, 3}) {
      app().create_object("Enemy Gun" + std::to_string(i));
      app().create_object("Gun Pos" + std::to_string(i)).set_position({float(i), 1, 0});
    }
    auto& s = app().create_object("script").add_component<Level9Work>();
    s.Flag = armed;
    s.FailFlag = true;
    return s;
  }
  GameObject* survivor_ = nullptr;
  eng::Animator* anim_ = nullptr;
};

TEST_F(Level9WorkTest, TheSurvivorDrainsEveryFrameWhileTheRifleIsLive) {
  struct Case {
    const char* name;
    int remaining;
    bool armed;
    bool rifle_live;
    bool bullet_flying;
    float health_after_10_frames;
  };
  // From 100 to 98 in 10 frames is 0.2 a frame. With two left and Flag set there is no drain, yet
  // with Flag already cleared the same two left do drain: the count matters for starting the fire,
  // not for keeping it up.
  for (Case c : {Case{"last one", 1, true, true, false, 98}, Case{"two left", 2, true, true, false, 100},
                 Case{"fire already started", 2, false, true, false, 98},
                 Case{"rifle not live", 1, true, false, false, 100},
                 Case{"bullet camera flying", 1, true, true, true, 100}}) {
    SCOPED_TRACE(c.name);
    // A fresh scene for each case; without it script() would add a second survivor and a second
    // script to the old one.
    build();
    Level9Work& s = script(c.remaining, c.armed);
    gun().Active = c.rifle_live;
    if (c.bullet_flying) app().create_object("Bullet(Clone)");
    step(10);
    EXPECT_NEAR(s.PlayerHealth, c.health_after_10_frames, 1e-3);
  }
}

TEST_F(Level9WorkTest, TheLastOneKillsThePlayerAfterAbout8SecondsWithYouDied) {
  script(1);
  int frames = 0;
  // The cap ends the loop if no failure is ever reported, and the frame count check then fails.
  while (fail_reason().empty() && frames < 1000) {
    step();
    ++frames;
  }
  // 100 health at 0.2 a frame is 500 frames, or about 8.3 seconds at 60 a second.
  EXPECT_NEAR(frames, 500, 2);
  EXPECT_EQ(fail_reason(), kYouDied);
}

TEST_F(Level9WorkTest, TheSurvivorFacesThePlayerAndBothGunsTakeTheirPoses) {
  script(1);
  step();
  EXPECT_TRUE(anim_->get_bool("Shoot"));
  eng::Vec3 to_player = (app().find("PlayerCube")->position() - survivor_->position()).normalized();
  EXPECT_NEAR(eng::dot(survivor_->forward(), to_player), 1, 1e-4);
  // His tagged head collider turns with him, not on its own to look down at the player.
  EXPECT_NEAR(eng::dot(survivor_->child(1)->forward(), survivor_->forward()), 1, 1e-5);
  EXPECT_NEAR(app().find("Enemy Gun2")->position().x, 2, 1e-4);
  EXPECT_NEAR(app().find("Enemy Gun3")->position().x, 3, 1e-4);
}

TEST_F(Level9WorkTest, TheReportWaitsForTheRifleAndComesOnce) {
  Level9Work& s = script(1);
  gun().Active = false;
  s.PlayerHealth = 0;
  step(5);
  EXPECT_FALSE(s.PlayerDeadFlag);
  EXPECT_TRUE(s.FailFlag);
  EXPECT_EQ(fail_reason(), "");
  gun().Active = true;
  step();
  EXPECT_EQ(fail_reason(), kYouDied);
  // Clearing the text and the flag makes the controller look undecided again, so a second report
  // from the script would show up in the text.
  stat->FailReason->text = "";
  stat->flag_fail = false;
  step(5);
  EXPECT_EQ(fail_reason(), "");
}

TEST_F(Level9WorkTest, AFailureAlreadyReportedIsNotOverwritten) {
  Level9Work& s = script(1);
  stat->FailFun2();
  // Less than one frame's drain of 0.2, so the health runs out on the first frame.
  s.PlayerHealth = 0.1f;
  step(2);
  EXPECT_EQ(fail_reason(), "");
}

}  // namespace
}  // namespace game::testing
