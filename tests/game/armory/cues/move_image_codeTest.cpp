/*
 * Checks that a hidden button stays where it is and, once shown, glides to its target point
 * without overshooting. The fixture places both on a layout and leaves the button inactive, and
 * the test then follows the remaining distance frame by frame until it has all but vanished.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "engine/EngineClasses.h"
#include "engine/core/App.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/RectLayout.h"
#include "game/GameClasses.h"
#include "game/armory/cues/move_image_code.h"
#include "tests/FrameTimes.h"
#include "tests/TestOptions.h"

namespace {

using namespace eng;

class MoveImageCodeTest : public ::testing::Test {
 protected:
  MoveImageCodeTest()
      : app_(testing_support::options_with({register_engine_classes, game::register_cues_classes})) {
    GameObject& target = app_.create_object("Target");
    target.add_component<RectLayout>().anchored_position = {300, -120};
    button_ = &app_.create_object("Button");
    button_->set_active(false);
    button_->add_component<RectLayout>().anchored_position = {-200, 80};
    auto& glide = button_->add_component<game::move_image_code>();
    glide.toward_point = target.get_component<RectLayout>();
  }

  Vec2 at() const { return button_->get_component<RectLayout>()->anchored_position; }
  float distance() const {
    Vec2 d = at() - Vec2{300, -120};
    // The starting distance is 500 across and 200 down, so the root of 290000, about 538.5.
    return std::sqrt(d.x * d.x + d.y * d.y);
  }

  App app_;
  GameObject* button_ = nullptr;
};

TEST_F(MoveImageCodeTest, StaysUntilShownThenGlidesInWithoutOvershootAndSettles) {
  app_.step(kFrame60);
  EXPECT_FALSE(button_->get_component<game::move_image_code>()->move_bool);
  EXPECT_FLOAT_EQ(at().x, -200);

  button_->set_active(true);
  auto* glide = button_->get_component<game::move_image_code>();
  // Checked before any frame has run, so activation alone has to set the flag and fill in
  // faceButton.
  EXPECT_TRUE(glide->move_bool);
  EXPECT_EQ(glide->faceButton.get(), button_->get_component<RectLayout>());
  EXPECT_FLOAT_EQ(glide->smoothTime, 0.2f);

  // Critically damped: the distance only shrinks, and it is mostly covered within the smoothing
  // time and all but gone a second later.
  float last = distance();
  for (int i = 0; i < 12; ++i) {
    app_.step(kFrame60);
    EXPECT_LT(distance(), last);
    // The button comes from x -200 and y 80, so passing 300 or dropping below -120 would be an
    // overshoot on that axis.
    EXPECT_LE(at().x, 300.0f);
    EXPECT_GE(at().y, -120.0f);
    last = distance();
  }
  // Twelve frames are the 0.2 s of smoothTime, by which less than half of the starting 538.5 may
  // remain.
  EXPECT_LT(distance(), 0.5f * 538.5f);
  for (int i = 0; i < 60; ++i) app_.step(kFrame60);
  EXPECT_LT(distance(), 0.5f);
  for (int i = 0; i < 120; ++i) app_.step(kFrame60);
  EXPECT_LT(distance(), 1e-3f);
}

}  // namespace
