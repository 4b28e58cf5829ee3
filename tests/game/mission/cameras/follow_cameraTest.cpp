/*
 * Checks the workshop camera that flies between close views of a gun's parts. The fixture hangs
 * four tagged parts under a tagged gun and gives the camera a fixed offset, and both tests call
 * build() before the first step. They then request views or go back, and read the shared flags in
 * follow_cameraStatics and the camera's position.
 */
#include "engine/core/App.h"
#include "engine/core/Math.h"
#include "engine/scene/GameObject.h"
#include "game/armory/workshop/gun_upgrade.h"
#include "game/common/Tags.h"
#include "game/mission/cameras/follow_camera.h"
#include "tests/game/mission/DamageTestScene.h"

namespace game::testing {
namespace {

using namespace eng;

class follow_cameraTest : public DamageScene {
 protected:
  void build() {
    gun = &app().create_object("Gun Model");
    gun->set_tag(std::string(tags::GUN));
    gun->set_position({0, 1, 0});
    using Part = std::pair<std::string_view, float>;
    // Each part gets its own x, so a camera sent to the wrong part ends at least one unit off and
    // fails the position check.
    for (auto [tag, x] :
         {Part{tags::scope, 1}, Part{tags::muzzle, 2}, Part{tags::magazine, 3}, Part{tags::ammo, 4}}) {
      GameObject& p = app().create_object(std::string(tag), gun);
      p.set_tag(std::string(tag));
      p.set_local_position({x, 0, 0});
    }
    GameObject& c = app().create_object("Workshop Camera");
    c.set_position({0, 2, -10});
    cam = &c.add_component<follow_camera>();
    cam->offset = {0, 0, -1};
  }
  follow_cameraStatics& flags() { return app().statics<follow_cameraStatics>(); }
  GameObject* gun = nullptr;
  follow_camera* cam = nullptr;
};

TEST_F(follow_cameraTest, EachPartViewSetsOnlyItsFlagAndTheCameraFliesToThatPart) {
  build();
  flags().stop_cam = true;
  step();
  EXPECT_TRUE(flags().rot_gun);
  EXPECT_FALSE(flags().stop_cam || flags().temp);
  // Runs past the first second, after which the gun's resting pose is known; turning the gun
  // earlier could change the pose that the views restore.
  run_game_time(1.05);
  struct Case {
    void (*view)(follow_camera&);
    std::string_view tag;
    bool follow_cameraStatics::*flag;
  };
  const Case cases[] = {
      Case{[](follow_camera& f) { f.scope_follow(); }, tags::scope, &follow_cameraStatics::scope_bool},
      Case{[](follow_camera& f) { f.muzzle_follow(); }, tags::muzzle, &follow_cameraStatics::muzzle_bool},
      Case{[](follow_camera& f) { f.magazine_follow(); }, tags::magazine,
           &follow_cameraStatics::magazine_bool},
      Case{[](follow_camera& f) { f.bullet_follow(); }, tags::ammo, &follow_cameraStatics::ammo_bool}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.tag);
    // The flag and the turn are set again on each pass, so every view has to undo them itself.
    app().statics<gun_upgradeStatics>().temp = true;
    gun->set_rotation(Quat::euler(0, 70, 0));
    c.view(*cam);
    // The bools add up as 0 or 1. A sum of 1 together with the case's own flag means the previous
    // view's flag was cleared.
    int set = flags().scope_bool + flags().muzzle_bool + flags().magazine_bool + flags().ammo_bool;
    EXPECT_EQ(set, 1);
    EXPECT_TRUE(flags().*c.flag);
    EXPECT_TRUE(flags().temp);
    EXPECT_FALSE(app().statics<gun_upgradeStatics>().temp);
    // The gun is put back as it stood a second after the screen opened.
    expect_same_rotation(gun->rotation(), Quat::identity());
    run_game_time(2);
    // With the gun upright at (0, 1, 0), the scope is at (1, 1, 0) and the camera must end at (1,
    // 1, -1).
    expect_near(cam->game_object().position(), app().find_with_tag(c.tag)->position() + Vec3{0, 0, -1},
                1e-3f);
  }
}

TEST_F(follow_cameraTest, BackReturnsToTheOverviewAndHoldsStill) {
  build();
  step();
  Vec3 home = cam->game_object().position();
  cam->muzzle_follow();
  run_game_time(0.5);
  // Called in mid-flight. No step follows before the position check, so the return has to be
  // immediate, and the later half second shows that the flight does not resume.
  cam->Back();
  expect_near(cam->game_object().position(), home);
  EXPECT_TRUE(flags().stop_cam);
  EXPECT_FALSE(flags().temp);
  run_game_time(0.5);
  expect_near(cam->game_object().position(), home);
}

}  // namespace
}  // namespace game::testing
