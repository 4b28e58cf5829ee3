/*
 * Checks the handler that picks the rifle in use and passes commands on to it. build() stores the
 * equipped index, creates three rifles and a camera under the player, and steps once so that the
 * handler can gather them. The tests then look at the rifles themselves to see which is active and
 * what reached it.
 */
#include <gtest/gtest.h>

#include "engine/core/App.h"
#include "engine/core/Math.h"
#include "engine/scene/GameObject.h"
#include "game/common/Keys.h"
#include "game/mission/rifle/GunHanddle.h"
#include "tests/game/mission/RifleTestScene.h"

namespace game::rifle_testing {
namespace {

using eng::GameObject;

class GunHanddleTest : public RifleScene {
 protected:
  void build(int equipped, bool camera_on = true) {
    prefs().set_int(keys::gun, equipped);
    GameObject& player_obj = app().create_object("Player");
    GameObject& eye = app().create_object("FPSCamera", &player_obj);
    camera = &eye.add_component<eng::Camera>();
    // Set before the first step, since the rifles take this value into fovTemp then.
    camera->field_of_view = 45;
    camera->set_enabled(camera_on);
    for (int i = 0; i < 3; ++i)
      rifles.push_back(&app().create_object("Rifle" + std::to_string(i), &player_obj).add_component<Gun>());
    handler = &player_obj.add_component<GunHanddle>();
    handler->FPScamera = camera;
    step();
  }
  eng::Camera* camera = nullptr;
  GunHanddle* handler = nullptr;
  std::vector<Gun*> rifles;
};

TEST_F(GunHanddleTest, ActivatesTheEquippedRifleOnlyAndGivesEveryRifleTheCamera) {
  build(1);
  ASSERT_EQ(handler->Guns.size(), 3u);
  EXPECT_EQ(handler->CurrentGun.get(), rifles[1]);
  // The two inactive rifles are given the camera and its field of view as well, so either can be
  // switched to later.
  for (int i = 0; i < 3; ++i) {
    EXPECT_EQ(rifles[i]->game_object().active_self(), i == 1) << i;
    EXPECT_EQ(rifles[i]->NormalCamera.get(), camera);
    EXPECT_FLOAT_EQ(rifles[i]->fovTemp, 45);
  }
  EXPECT_TRUE(statics().Active);
}

TEST_F(GunHanddleTest, UnknownGunIndexEquipsNothingAndCommandsDoNothing) {
  // Index 5 is past the three rifles, so CurrentGun stays empty and each command has to cope with
  // that.
  build(5);
  EXPECT_FALSE(handler->CurrentGun);
  handler->Shoot();
  handler->ZoomToggle();
  handler->Reload();
  for (Gun* g : rifles) EXPECT_FALSE(g->Zooming);
}

TEST_F(GunHanddleTest, SwitchGunMovesToTheNextRifle) {
  // Starts on the last rifle, so the next one wraps round from index 2 to 0.
  build(2);
  handler->SwitchGun();
  EXPECT_EQ(handler->CurrentGun.get(), rifles[0]);
  EXPECT_TRUE(rifles[0]->game_object().active_self());
  EXPECT_FALSE(rifles[2]->game_object().active_self());
}

TEST_F(GunHanddleTest, ForwardsZoomAndOffset) {
  build(0);
  handler->Zoom();
  EXPECT_TRUE(rifles[0]->Zooming);
  handler->OffsetAdjust({1, -1});
  EXPECT_EQ(rifles[0]->Offset, (eng::Vec2{1, -1}));
}

}  // namespace
}  // namespace game::rifle_testing
