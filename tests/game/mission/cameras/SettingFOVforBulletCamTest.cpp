/*
 * Checks that the bullet camera takes its far clip distance from a table indexed by mission, and
 * that the bullet's sound is switched on half a second later.
 */
#include "engine/audio/AudioSource.h"
#include "engine/core/App.h"
#include "engine/render/Camera.h"
#include "engine/scene/GameObject.h"
#include "engine/store/PrefsStore.h"
#include "game/common/Keys.h"
#include "game/mission/cameras/SettingFOVforBulletCam.h"
#include "tests/game/mission/DamageTestScene.h"

namespace game::testing {
namespace {

using namespace eng;

class SettingFOVforBulletCamTest : public DamageScene {
 protected:
  SettingFOVforBulletCam& bullet_camera(int mission) {
    // The mission index is stored before the component is added; index 1 picks 450 from the
    // three-entry table below.
    app().prefs().set_int(keys::level_num1, mission);
    GameObject& b = app().create_object("my_Bullet(Clone)");
    sound = &b.add_component<AudioSource>();
    // Starts off, so finding it on later shows that the camera component enabled it.
    sound->set_enabled(false);
    GameObject& c = app().create_object("BulletCamera", &b);
    cam = &c.add_component<Camera>();
    auto& s = c.add_component<SettingFOVforBulletCam>();
    s.FOVForLevels = {300, 450, 800};
    s.Bullet = &b;
    return s;
  }
  AudioSource* sound = nullptr;
  Camera* cam = nullptr;
};

TEST_F(SettingFOVforBulletCamTest, FarClipByMissionAndTheBulletSoundHalfASecondLater) {
  bullet_camera(1);
  step();
  EXPECT_FLOAT_EQ(cam->far_clip, 450);
  run_game_time(0.45);
  EXPECT_FALSE(sound->enabled());
  run_game_time(0.1);
  EXPECT_TRUE(sound->enabled());
}

TEST_F(SettingFOVforBulletCamTest, AMissionBeyondTheTableKeepsTheCameraAndSaysSo) {
  bullet_camera(7);
  step();
  // Index 7 is past the last entry, so the distance the camera already had stays. The sound must
  // still follow on time.
  EXPECT_FLOAT_EQ(cam->far_clip, 1000);
  EXPECT_TRUE(logged("no far clip distance for mission index 7"));
  run_game_time(0.6);
  EXPECT_TRUE(sound->enabled());
}

}  // namespace
}  // namespace game::testing
