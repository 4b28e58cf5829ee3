// The gun models on the bench: an idle spin unless the workshop camera holds them, and a sideways
// drag that starts on the model turns it about the world's up axis.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>

#include "engine/EngineClasses.h"
#include "engine/core/App.h"
#include "engine/core/Math.h"
#include "engine/core/Reflect.h"
#include "engine/input/Input.h"
#include "engine/physics/Physics.h"
#include "engine/render/Camera.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "game/GameClasses.h"
#include "game/armory/rotate_object.h"
#include "game/common/Tags.h"
#include "game/mission/cameras/follow_camera.h"
#include "tests/TestOptions.h"

namespace game {
namespace {

using namespace eng;

class rotate_objectTest : public ::testing::Test {
 protected:
  rotate_objectTest()
      : app_(testing_support::options_with({register_engine_classes, register_armory_classes})) {
    GameObject& cam = app_.create_object("Gun LookAt Camera");
    cam.set_tag(std::string(tags::MainCamera));
    cam.add_component<Camera>();
    cam.set_position({0, 1, -2});
    model_ = &app_.create_object("Model");
    model_->set_position({0, 1, 0});
    model_->add_component<BoxCollider>().size = {1.2f, 0.3f, 0.3f};
    spin_ = &model_->add_component<rotate_object>();
    app_.input().set_screen_size({1280, 720});
    step();
  }
  void step(int frames = 1) {
    for (int i = 0; i < frames; ++i) app_.step(1.0 / 60);
  }
  // The model's heading about the up axis, degrees in [0, 360).
  float yaw() { return model_->euler_angles().y; }
  // How far the model turned since `from`, the short way round.
  float turned_since(float from) {
    float d = std::fmod(yaw() - from + 540.0f, 360.0f) - 180.0f;
    return d;
  }
  void hold_spin() { app_.statics<follow_cameraStatics>().rot_gun = true; }

  App app_;
  GameObject* model_ = nullptr;
  rotate_object* spin_ = nullptr;
};

TEST_F(rotate_objectTest, TurnsTenDegreesASecondUnlessTheWorkshopCameraHoldsIt) {
  float before = yaw();
  step(60);
  EXPECT_NEAR(turned_since(before), 10.0f, 0.05f);
  app_.statics<follow_cameraStatics>().temp = true;
  before = yaw();
  step(30);
  EXPECT_NEAR(turned_since(before), 0.0f, 1e-3f);
  app_.statics<follow_cameraStatics>().temp = false;
  hold_spin();
  step(30);
  EXPECT_NEAR(turned_since(before), 0.0f, 1e-3f);
}

TEST_F(rotate_objectTest, ADragThatStartsOnTheModelTurnsItAgainstThePointer) {
  hold_spin();
  Input& in = app_.input();
  Vec2 centre{640, 360};
  in.feed_pointer_button(0, true, centre);
  step();
  EXPECT_TRUE(spin_->dragging());
  float before = yaw();
  // 64 pixels to the right of a 1280-wide screen read as 6.4 axis units: 32 degrees with rotSpeed 5.
  in.feed_pointer_move(centre + Vec2{64, 0});
  step();
  EXPECT_NEAR(turned_since(before), -32.0f, 0.05f);
  EXPECT_NEAR(model_->up().y, 1.0f, 1e-5f);  // about the up axis only
  in.feed_pointer_button(0, false, centre + Vec2{64, 0});
  step();
  EXPECT_FALSE(spin_->dragging());
  before = yaw();
  in.feed_pointer_move(centre);
  step();
  EXPECT_NEAR(turned_since(before), 0.0f, 1e-3f);

  // A finger works alike, and its speed follows rotSpeed; on a wider screen the same share of it.
  spin_->rotSpeed = 10;
  in.set_screen_size({2560, 1440});
  in.feed_touch(3, TouchPhase::Began, {1280, 720});
  step();
  before = yaw();
  in.feed_touch(3, TouchPhase::Moved, {1280 - 64, 720});
  step();
  EXPECT_NEAR(turned_since(before), 32.0f, 0.05f);
  in.feed_touch(3, TouchPhase::Ended, {1280 - 64, 720});
  step();
  EXPECT_FALSE(spin_->dragging());
}

TEST_F(rotate_objectTest, APressBesideTheModelOrOnAControlDoesNotTurnIt) {
  hold_spin();
  Input& in = app_.input();
  in.feed_pointer_button(0, true, {40, 40});
  step();
  float before = yaw();
  in.feed_pointer_move({400, 40});
  step();
  EXPECT_FALSE(spin_->dragging());
  EXPECT_NEAR(turned_since(before), 0.0f, 1e-3f);
  in.feed_pointer_button(0, false, {400, 40});
  step();

  // A panel over the model takes the press.
  GameObject& canvas = app_.create_object("Canvas");
  canvas.add_component<Canvas>();
  app_.create_object("Panel", &canvas).add_component<Image>().raycast_target = true;
  step();
  in.feed_pointer_button(0, true, {640, 360});
  step();
  in.feed_pointer_move({700, 360});
  step();
  EXPECT_FALSE(spin_->dragging());
  EXPECT_NEAR(turned_since(before), 0.0f, 1e-3f);
}

}  // namespace
}  // namespace game
