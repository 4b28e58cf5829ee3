/*
 * Checks the components that arrange a scene from stored values and keep its props moving: where
 * the player stands, which rifle parts show, what turns, fires or sends things back. Stored values
 * and references are put in place first, the first step starts the components, and the checks
 * follow. Some components act once at that start, while others go on reacting to later frames, so
 * their tests change the scene after the first step and run on.
 */
#include <gtest/gtest.h>

#include "engine/anim/Animator.h"
#include "engine/core/App.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/input/Input.h"
#include "engine/scene/GameObject.h"
#include "game/common/Keys.h"
#include "game/mission/rifle/Gun_modyfying.h"
#include "game/mission/rifle/SetTimeScaleToOneOnSlider.h"
#include "game/mission/rifle/gunNewBehaviourScript.h"
#include "game/mission/rifle/gun_rotatation.h"
#include "game/mission/setup/Player.h"
#include "game/mission/setup/Respawn.h"
#include "game/mission/setup/SetPositionOfPlayer.h"
#include "game/mission/setup/look.h"
#include "tests/game/mission/RifleTestScene.h"

namespace game::rifle_testing {
namespace {

using eng::GameObject;

// Adds no objects of its own; each test builds what it needs in the app that RifleScene provides.
class SceneSetupTest : public RifleScene {
 protected:
  void TearDown() override {}  // some tests here expect a logged failure
};

TEST_F(SceneSetupTest, PlayerGoesToTheMarkerOfTheStoredMission) {
  // The stored index counts from zero, so 1 picks the second marker, at x 1 with a yaw of 30
  // degrees.
  prefs().set_int(keys::level_num, 1);
  GameObject& rig = app().create_object("Player");
  GameObject& setter = app().create_object("Setter");
  auto& set = setter.add_component<SetPositionOfPlayer>();
  set.player = &rig;
  for (int i = 0; i < 3; ++i) {
    GameObject& marker = app().create_object("Marker" + std::to_string(i));
    marker.set_position({static_cast<float>(i), 2, 0});
    marker.set_euler_angles({0, 30.0f * static_cast<float>(i), 0});
    set.LevelPositions.emplace_back(&marker);
  }
  step();
  EXPECT_NEAR(rig.position().x, 1, 1e-5f);
  EXPECT_NEAR(rig.euler_angles().y, 30, 1e-3f);
}

// A stored mission index no mission has (an older build, a hand-edited store) places the player at
// the first mission's marker, with one line saying what was read.
TEST_F(SceneSetupTest, StoredIndexBeyondTheMissionsFallsBackToTheFirstMarker) {
  // There are 50 markers, so 49 does have one, yet it falls back as well: the limit is the number
  // of missions and not the length of the marker list.
  for (int stored : {49, 99, -3}) {
    SCOPED_TRACE(stored);
    // Emptied each round, so that the count below covers this round's value alone.
    logs.clear();
    prefs().set_int(keys::level_num, stored);
    GameObject& rig = app().create_object("Player");
    GameObject& setter = app().create_object("Setter");
    auto& set = setter.add_component<SetPositionOfPlayer>();
    set.player = &rig;
    for (int i = 0; i < 50; ++i) {
      GameObject& marker = app().create_object("Marker" + std::to_string(i));
      // Markers start at x 1, which tells the first marker apart from a rig that was left at the
      // origin.
      marker.set_position({static_cast<float>(i) + 1, 2, 0});
      set.LevelPositions.emplace_back(&marker);
    }
    step();
    EXPECT_NEAR(rig.position().x, 1, 1e-5f);
    int lines = 0;
    for (const auto& l : logs) lines += l.find("level_num = " + std::to_string(stored)) != std::string::npos;
    EXPECT_EQ(lines, 1);
    // The old setter and rig go before the next round adds new ones, and the step lets the removal
    // take effect.
    app().destroy(setter);
    app().destroy(rig);
    step();
  }
}

TEST_F(SceneSetupTest, MissingMarkerIsReportedWithTheMissionIndex) {
  prefs().set_int(keys::level_num, 7);
  GameObject& setter = app().create_object("Setter");
  // LevelPositions stays empty, so index 7 has no marker to go to.
  setter.add_component<SetPositionOfPlayer>().player = &app().create_object("Player");
  step();
  bool reported = false;
  for (const auto& l : logs) reported |= l.find("mission index 7") != std::string::npos;
  EXPECT_TRUE(reported);
}

TEST_F(SceneSetupTest, OlderStageSchemeStartsAtTheStagesPoint) {
  // Unlike level_num, this key counts from one: stage 2 starts at the second point, z 10.
  prefs().set_int(keys::Level, 2);
  GameObject& rig = app().create_object("Rig");
  auto& p = rig.add_component<Player>();
  for (int i = 0; i < 2; ++i) {
    GameObject& marker = app().create_object("Start" + std::to_string(i));
    marker.set_position({0, 0, 10.0f * static_cast<float>(i)});
    p.PlayerStartingPoint.emplace_back(&marker);
  }
  step();
  EXPECT_NEAR(rig.position().z, 10, 1e-5f);
}

TEST_F(SceneSetupTest, LookKeepsFacingTheBriefingCamera) {
  // The watcher gets no reference to the camera, so the object's name is what it has to go by.
  GameObject& cam = app().create_object("briefing_cam");
  cam.set_position({10, 0, 0});
  GameObject& watcher = app().create_object("Watcher");
  watcher.add_component<look>();
  step();
  EXPECT_NEAR(watcher.forward().x, 1, 1e-4f);
  // Moving the camera after the start shows that the facing is renewed and not set just once.
  cam.set_position({0, 0, -10});
  step();
  EXPECT_NEAR(watcher.forward().z, -1, 1e-4f);
}

TEST_F(SceneSetupTest, WorkshopRiflesShowTheEquippedPartModels) {
  // A part level is the index of the model to show: scope level 2 leaves model 2 on and models 0,
  // 1 and 3 off. Parts with no stored level show model 0, as the first rifle's muzzle does below.
  prefs().set_int(keys::gun_part_level(1, "scope"), 2);
  prefs().set_int(keys::gun_part_level(2, "muzzle"), 1);
  GameObject& obj = app().create_object("Workshop");
  auto& mod = obj.add_component<Gun_modyfying>();
  auto models = [&](const std::string& name, int n) {
    std::vector<eng::Ref<GameObject>> out;
    for (int i = 0; i < n; ++i) out.emplace_back(&app().create_object(name + std::to_string(i)));
    return out;
  };
  // Five scopes are one more than the component handles, so the last one shows that extra models
  // keep their state.
  mod.gun_1_Scope = models("s1_", 5);
  mod.gun_2_Scope = models("s2_", 5);
  mod.gun_1_Muzzle = models("m1_", 3);
  mod.gun_1_Magazine = models("g1_", 3);
  mod.gun_2_Muzzle = models("m2_", 3);
  mod.gun_2_Magazine = models("g2_", 3);
  step();
  for (int i = 0; i < 4; ++i) EXPECT_EQ(mod.gun_1_Scope[i]->active_self(), i == 2) << i;
  for (int i = 0; i < 2; ++i) EXPECT_EQ(mod.gun_2_Muzzle[i]->active_self(), i == 1) << i;
  EXPECT_TRUE(mod.gun_1_Muzzle[0]->active_self());
  EXPECT_TRUE(mod.gun_2_Scope[4]->active_self()) << "models past the first four are left alone";
}

TEST_F(SceneSetupTest, TurntableDriftsOnAtAnEasyPaceWhenLetGo) {
  GameObject& showcase = app().create_object("Showcase");
  auto& turn = showcase.add_component<gun_rotatation>();
  // Nobody drags the turntable, so ten seconds let its speed settle at the drift value.
  run_game_time(10);
  EXPECT_NEAR(turn.rotSpeed, 0.75f, 0.01f);
  float before = showcase.euler_angles().y;
  step();
  EXPECT_GT(showcase.euler_angles().y, before);
}

TEST_F(SceneSetupTest, TouchOnTheZoomSliderResumesATutorialFreeze) {
  GameObject& eye = app().create_object("Camera");
  eye.set_tag("MainCamera");
  eye.add_component<eng::Camera>();
  GameObject& slider_box = app().create_object("Slider");
  // The box stands straight ahead of the camera, so a touch at the screen's centre lands on it and
  // one near the corner misses.
  slider_box.set_position({0, 0, 5});
  slider_box.add_component<eng::BoxCollider>();
  app().create_object("Watcher").add_component<SetTimeScaleToOneOnSlider>();
  step();
  // Time is frozen only after the first step, once the watcher has started; it must then react
  // although game time stands still.
  app().clock().time_scale = 0;
  eng::Vec2 centre = app().input().screen_size() * 0.5f;
  app().input().feed_touch(1, eng::TouchPhase::Began, {10, 10});
  step();
  EXPECT_FLOAT_EQ(app().clock().time_scale, 0) << "a touch beside the slider changes nothing";
  app().input().feed_touch(1, eng::TouchPhase::Ended, {10, 10});
  step();
  // The first finger is lifted and a new one set down, so the watcher sees a fresh touch begin on
  // the slider.
  app().input().feed_touch(2, eng::TouchPhase::Began, centre);
  step();
  EXPECT_FLOAT_EQ(app().clock().time_scale, 1);
}

TEST_F(SceneSetupTest, ScriptedWeaponFiresABulletEverySecond) {
  GameObject& weapon = app().create_object("Weapon");
  auto& animator = weapon.add_component<eng::Animator>();
  auto& script = weapon.add_component<gunNewBehaviourScript>();
  script.bullet = {"templates/tracer"};
  script.start_point = &app().create_object("Muzzle");
  step();
  EXPECT_TRUE(animator.get_bool("Fire"));
  // Three shots fit into 3.1 s at one a second; a further shot at the very start would make four.
  run_game_time(3.1);
  EXPECT_EQ(count_named("tracer(Clone)"), 3u);
}

TEST_F(SceneSetupTest, RespawnSendsWhatFallsInBackToItsNode) {
  GameObject& node = app().create_object("Node");
  node.set_position({0, 10, 0});
  GameObject& pit = app().create_object("Pit");
  pit.set_position({50, 0, 0});
  auto& volume = pit.add_component<eng::BoxCollider>();
  volume.is_trigger = true;
  // Centred on x 50 and four wide, the volume covers x 48 to 52, well away from the ball's
  // starting place.
  volume.size = {4, 4, 4};
  pit.add_component<Respawn>().RespawnNode = &node;
  GameObject& ball = app().create_object("Ball");
  ball.add_component<eng::SphereCollider>();
  // The ball spends one frame outside, so that moving it afterwards counts as entering the
  // trigger.
  step();
  ball.set_position({50, 0, 0});
  step(3);
  EXPECT_NEAR(ball.position().y, 10, 1e-4f);
}

}  // namespace
}  // namespace game::rifle_testing
